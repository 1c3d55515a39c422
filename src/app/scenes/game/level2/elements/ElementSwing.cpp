/*
 * Runs the see-saw puzzle as a chain of steps, where one step sets off the next. hitTest takes the
 * throw, records it and saves at once; update then flies the stone, tips the plank, sends the
 * lower monkey off, waits, and lowers the upper monkey with its key. redraw reads the same
 * positions and changes none of them. When the saved state says the stone is already placed, the
 * constructor jumps to the end of the chain. Whether the key is taken is kept in the upper
 * monkey's animation, not in this element.
 */
#include "app/scenes/game/level2/elements/ElementSwing.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkey.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkeyTop.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;
using C = Level2Constants;

ElementSwing::ElementSwing(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // Three circles share one id: with radius 52 and centres 70 and 60 apart they overlap into one
    // tall column over the monkey.
    hitAreasList.add(HIT_MONKEY_BOTTOM, {-178, 379}, 52);
    hitAreasList.add(HIT_MONKEY_BOTTOM, {-178, 449}, 52);
    hitAreasList.add(HIT_MONKEY_BOTTOM, {-178, 509}, 52);
    hitAreasList.add(HIT_MONKEY_TOP, {-100, 38}, 93);
    hitAreasList.add(HIT_STONE, {182, 513}, 50);
    hitAreasList.add(HIT_STONE_PLACE, {STONE_PLACE_X, STONE_PLACE_Y}, 52);
    hitAreasList.add(HIT_KEY, {-180, KEY_Y}, 50);
    itemStone = std::make_unique<gc::ItemInteractive>(resources->swing_stone.get());
    characterAnimation = std::make_unique<common::AnimationSwingMonkey>(game);
    characterTopAnimation = std::make_unique<common::AnimationSwingMonkeyTop>(game);
    if (resources->monkey2AnimationLoader) {
        resources->monkey2AnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    if (resources->monkey2TopAnimationLoader) {
        resources->monkey2TopAnimationLoader->initArmatureComponent(*characterTopAnimation, "Armature", "", "");
    }
    stonePlaced = game->getState(C::STATE_SWING_STONE_PLACED) == 1;
    characterTopAnimation->keyTaken = game->getState(C::STATE_SWING_KEY_TAKEN) == 1;
    // The restored angle also keeps the tip from replaying: update tips the plank and launches the
    // monkey only while the angle is below 20.
    swingRotation = stonePlaced ? 20.0f : -20.0f;
    if (stonePlaced) {
        // The scene as it ends up.
        monkeyY = MONKEY_GONE_Y;
        monkeyTopY = MONKEY_TOP_DOWN_Y;
    }
}

// Defined here, where the types held by unique_ptr are complete; the header only forward-declares
// them.
ElementSwing::~ElementSwing() = default;

bool ElementSwing::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };
    // Once the stone is placed this branch returns in every case, so the lower monkey and the
    // throw below can no longer be reached.
    if (stonePlaced) {
        if (monkeyTopY > MONKEY_TOP_REACH_Y) {
            // The key goes before the monkey's body: at their starting places the two circles
            // overlap, with centres about 138 apart and radii 50 and 93, and the body would
            // otherwise swallow taps there.
            if (!characterTopAnimation->keyTaken && hit(HIT_KEY)) {
                characterTopAnimation->keyTaken = true;
                ElementParts::takeItem(*game, C::INVENTORY_KEY_SWING, C::STATE_SWING_KEY_TAKEN);
                return true;
            }
            if (characterTopAnimation->mouthTime == 0 && hit(HIT_MONKEY_TOP)) {
                ElementParts::playSound(*game, &managers::GameSounds::monkeyVoice);
                characterTopAnimation->mouthTime = MONKEY_MOUTH_TIME;
                return true;
            }
        }
        if (hit(HIT_STONE)) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemStone->jump();
            return true;
        }
        return false;
    }
    if (characterAnimation->mouthTime == 0 && hit(HIT_MONKEY_BOTTOM)) {
        ElementParts::playSound(*game, &managers::GameSounds::monkeyVoice);
        characterAnimation->mouthTime = MONKEY_MOUTH_TIME;
        return true;
    }
    if (game->inventory->activeItem == C::INVENTORY_STONE && hit(HIT_STONE_PLACE)) {
        // The state is saved before the stone has flown, so leaving in mid-flight brings back the
        // finished scene. The pause is set here too, but update counts it down only after the
        // lower monkey is gone.
        stonePlaced = true;
        stoneObj.x = 200.0f;
        stoneObj.y = 100.0f;
        stoneObj.speedY = -25.0f;
        monkeyTopIdle = MONKEY_TOP_IDLE;
        ElementParts::playSound(*game, &managers::GameSounds::throwSound);
        game->inventory->removeItem(C::INVENTORY_STONE);
        game->setState(C::STATE_SWING_STONE_PLACED, 1);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementSwing::placeKeyCircle() {
    // The key's circle follows the key as the monkey holding it comes down and moves.
    Vector2 key{-180.0f, static_cast<float>(KEY_Y)};
    // A position of (0, 0) counts as no answer, and the fixed spot is used instead. The -100
    // matches the x offset at which redraw places this animation.
    const core::misc::Vector3 held = characterTopAnimation->getPosition("monkey2_key", {1.0f, 1.0f});
    if (held.x != 0.0f || held.y != 0.0f) {
        key = {held.x - 100.0f, held.y};
    }
    // The circle shifts with the monkey's descent: at monkeyTopY 300 the shift is 0, at 250 the
    // circle sits 50 higher.
    hitAreasList.replace(HIT_KEY, {key.x, key.y + monkeyTopY - MONKEY_TOP_DOWN_Y}, 50, 0);
}

void ElementSwing::update() {
    if (stonePlaced) {
        // y grows downwards. From x 200, y 100 and speed -25 the stone peaks at y -225 after 25
        // updates, and x first drops below 50 on update 34.
        stoneObj.x = std::max(0.0f, stoneObj.x - 4.5f);
        stoneObj.y += stoneObj.speedY;
        stoneObj.speedY += 1.0f;
        if (stoneObj.x < 50.0f) {
            // Over the plank's end: it lands there.
            stoneObj.y = std::min(stoneObj.y, 0.0f);
            // The plank starts to tip while the stone is still coming down, at y -134 on update
            // 39. It goes from -20 to 20 in eight steps of 5; the isJumping check keeps the sounds
            // and the jump from being repeated meanwhile.
            if (stoneObj.y > -140.0f && swingRotation < 20.0f) {
                swingRotation += 5.0f;
                if (!characterAnimation->isJumping) {
                    ElementParts::playSound(*game, &managers::GameSounds::jump);
                    ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
                    ElementParts::playSound(*game, &managers::GameSounds::monkeyJump);
                    characterAnimation->jump();
                }
            }
        }
    }
    if (characterAnimation->isJumping) {
        // Covers 15% of the remaining way per update, so the target is approached rather than hit.
        // That is why the next stage waits for MONKEY_LEFT_Y: from 0 it is passed on the tenth
        // update, at about -562.
        monkeyY += (MONKEY_GONE_Y - monkeyY) * 0.15f;
    }
    if (monkeyY <= MONKEY_LEFT_Y) {
        if (monkeyTopIdle > 0) {
            monkeyTopIdle -= 1;
            if (monkeyTopIdle == 0) {
                ElementParts::playSound(*game, &managers::GameSounds::monkeyShortVoice);
                characterTopAnimation->mouthTime = 15;
            }
        } else {
            // Starting from 0 this gives 90, 153, 197 and so on; the sixth step, about 265, is the
            // first above MONKEY_TOP_REACH_Y, and from then on hitTest accepts the key.
            monkeyTopY += (MONKEY_TOP_DOWN_Y - monkeyTopY) * 0.3f;
        }
        characterTopAnimation->update();
        placeKeyCircle();
    } else {
        characterAnimation->update();
    }
    itemStone->update();
}

void ElementSwing::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const float c = dx + 130.0f;
    // Splits the stone between two layers: in flight it is drawn in front, then on the main layer
    // below the plank. Both draws use the same base point, so it does not jump at the change.
    const bool inFlight = stonePlaced && stoneObj.x > 50.0f;
    if (layerId == gc::ILevel::LAYER_FRONT) {
        if (inFlight) {
            itemStone->draw(canvas, c + stoneObj.x, dy + 469 + stoneObj.y, 0);
        }
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->swing_base, dx - 79, dy + 480);
    // The stone shows on the plank only once it has been thrown there.
    if (stonePlaced && !inFlight) {
        itemStone->draw(canvas, c + stoneObj.x, dy + 469 + stoneObj.y, 0);
    }
    characterAnimation->draw(canvas, dx - 180, dy + 537 + monkeyY, {1.0f, 1.0f});
    characterTopAnimation->draw(canvas, dx - 100, dy + monkeyTopY - 300, {1.0f, 1.0f});
    if (resources->swing) {
        resources->swing->draw(canvas, dx, dy + 489, 0, {1.0f, 1.0f}, swingRotation, {0.5f, 0.5f});
    }
}

// Passes x itself, not getDrawX(x). HIT_KEY is looked up in the list that placeKeyCircle keeps up
// to date.
Vector2 ElementSwing::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_KEY", HIT_KEY}, {"HIT_STONE_PLACE", HIT_STONE_PLACE}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
