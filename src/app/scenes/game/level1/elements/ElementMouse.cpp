/*
 * Runs the mouse house: taps either take the key, place the cheese, rattle the door or make the
 * mouse squeak, and the animation object carries most of the resulting state. The element itself
 * keeps only cheesePlaced and asks the animation for the door, key and looking flags. Placing the
 * cheese and taking the key are written to the game state and saved at once, and the constructor
 * restores both before the armature is set up.
 */
#include "app/scenes/game/level1/elements/ElementMouse.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/common/AnimationMouse.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using ::com::velk::quillmoor::scenes::game::common::ElementParts;

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using C = Level1Constants;
using core::misc::Vector2;
using MouseAnimation = level1::common::AnimationMouse;

namespace {
// The cast is unchecked and holds because the constructor stores a MouseAnimation and nothing
// replaces it later.
MouseAnimation& mouseOf(const std::unique_ptr<gc::CharacterAnimation>& animation) {
    return static_cast<MouseAnimation&>(*animation);
}
} // namespace

ElementMouse::ElementMouse(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_DOOR, {4, 488}, 61);
    hitAreasList.add(HIT_KEY, {3, 482}, 30);
    hitAreasList.add(HIT_MOUSE, {-39, 520}, 53);
    cheesePlaced = game->getState(C::STATE_MOUSE_CHEESE_PLACED) == 1;

    auto mouse = std::make_unique<MouseAnimation>(game);
    // The door has no state slot of its own: placed cheese means an open door.
    mouse->doorOpened = cheesePlaced;
    mouse->keyTaken = game->getState(C::STATE_MOUSE_KEY_TAKEN) == 1;
    characterAnimation = std::move(mouse);
    // initialize() runs in here and picks its idle animation by the restored door.
    if (resources->mouseAnimationLoader) {
        resources->mouseAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

// Defined here rather than in the header, where CharacterAnimation is incomplete and the
// unique_ptr could not destroy it.
ElementMouse::~ElementMouse() = default;

bool ElementMouse::isDoorOpened() const {
    return mouseOf(characterAnimation).doorOpened;
}
bool ElementMouse::isKeyTaken() const {
    return mouseOf(characterAnimation).keyTaken;
}
bool ElementMouse::isLooking() const {
    return mouseOf(characterAnimation).isLooking;
}
int ElementMouse::getLookingTime() const {
    return mouseOf(characterAnimation).lookingTime;
}
const gc::CharacterAnimation& ElementMouse::getCharacter() const {
    return *characterAnimation;
}

// Tests the actions in order of priority and returns true at the first one that uses the tap;
// false leaves the tap unused.
bool ElementMouse::hitTest(int hitX, int hitY) {
    MouseAnimation& mouse = mouseOf(characterAnimation);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };
    auto play = [this](auto sound) {
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->*sound, false);
        }
    };

    // Comes before the squeak below, so a tap that hits both the key and the mouse takes the key.
    if (mouse.doorOpened && !mouse.keyTaken && hit(HIT_KEY)) {
        play(&managers::GameSounds::keyPick);
        mouse.keyTaken = true;
        game->inventory->addItem(C::INVENTORY_KEY_MOUSE);
        game->setState(C::STATE_MOUSE_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (!cheesePlaced && hit(HIT_DOOR)) {
        // Tested before the rattle and without regard to isLooking, so the cheese can be placed
        // even while the mouse is peeking.
        if (game->inventory->activeItem == C::INVENTORY_CHEESE) {
            play(&managers::GameSounds::itemPick);
            // Set at once, so the next tap can neither place the cheese again nor rattle the door,
            // however long the opening takes.
            cheesePlaced = true;
            mouse.openDoor();
            game->inventory->removeItem(C::INVENTORY_CHEESE);
            game->setState(C::STATE_MOUSE_CHEESE_PLACED, 1);
            game->saveState(true);
            return true;
        }
        if (!mouse.isLooking) {
            play(&managers::GameSounds::doorShake);
            mouse.shakeDoor();
            return true;
        }
    }
    // A squeak sets mouthTime to 25, and further taps are refused until it is back at 0, so the
    // voice does not restart over itself.
    if (mouse.doorOpened && mouse.mouthTime == 0 && hit(HIT_MOUSE)) {
        play(&managers::GameSounds::mouseVoice);
        mouse.mouthTime = MOUTH_TIME;
        return true;
    }
    return false;
}

void ElementMouse::update() {
    characterAnimation->update();
}

void ElementMouse::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    characterAnimation->draw(canvas, dx + 2, dy + 546, {1.0f, 1.0f});
    // Drawn after the animation, so the cheese lies in front of the house.
    if (cheesePlaced) {
        game::common::ElementParts::draw(canvas, resources->mouse_cheese, dx - 122, dy + 547);
    }
}

Vector2 ElementMouse::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Stays -1 for an id not listed below, and no area is registered under -1.
    int hitId = -1;
    if (id == "HIT_KEY") {
        hitId = HIT_KEY;
    } else if (id == "HIT_DOOR") {
        hitId = HIT_DOOR;
    }
    game::common::ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
