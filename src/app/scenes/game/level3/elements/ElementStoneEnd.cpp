/*
 * Runs the button and the door in front of the key. The puzzle is solved elsewhere: ElementStone
 * pulls the stone towards the buttonDrawX published here and sets completion in the shared
 * ModelStone, which update() then answers by opening the door. keySearched means the door has been
 * released, keyTaken that the key is gone; both are restored in the constructor, so a solved level
 * starts with the door up and no repeated sound or shake.
 */
#include "app/scenes/game/level3/elements/ElementStoneEnd.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using C = Level3Constants;

ElementStoneEnd::ElementStoneEnd(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelStone.get()) {
    hitAreasList.add(HIT_BUTTON, {0, 582}, 32);
    // Two circles share one id to cover a tall shape: together they reach from 137 to 260 below
    // the element's y.
    hitAreasList.add(HIT_KEY, {0, 223}, 37);
    hitAreasList.add(HIT_KEY, {0, 174}, 37);
    itemDoor = std::make_unique<ItemInteractive>(resources->stone_key_door.get());
    doorY = model->gameCompleted ? DOOR_OPEN_Y : 0.0f;
    keySearched = model->gameCompleted;
    keyTaken = game->getState(C::STATE_STONE_KEY_TAKEN) == 1;
}

ElementStoneEnd::~ElementStoneEnd() = default;

bool ElementStoneEnd::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (ElementParts::isHit(hits, HIT_KEY)) {
        if (keySearched) {
            // Once the key is gone a tap here is left unhandled, so it can go on to something
            // else.
            if (keyTaken) {
                return false;
            }
            keyTaken = true;
            // keySearched is set as the door starts to rise, so the key can be taken before the
            // door is fully up.
            ElementParts::takeItem(*game, C::INVENTORY_KEY_STONE, C::STATE_STONE_KEY_TAKEN);
            return true;
        }
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemDoor->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    // Pressing by hand works just while the puzzle is unsolved and the last press has run out.
    if (!keySearched && buttonClickTime == 0 && ElementParts::isHit(hits, HIT_BUTTON)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        buttonClickTime = 10;
        return true;
    }
    return false;
}

void ElementStoneEnd::update() {
    if (model->gameCompleted) {
        // Runs once, on the first update that sees the puzzle solved.
        if (!keySearched) {
            keySearched = true;
            ElementParts::playSound(*game, &managers::GameSounds::rotate);
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
        }
        // From 0 the door takes 12 updates to reach -120. If it starts from a partial lift it may
        // stop up to 10 beyond that.
        if (doorY > DOOR_OPEN_Y) {
            doorY -= 10.0f;
        }
    } else if (buttonClickTime > 0) {
        --buttonClickTime;
        doorY += (-20.0f - doorY) * 0.2f;
    } else if (doorY < 0.0f) {
        doorY += 2.0f;
    }
    // ElementStone measures its distance to the button from this value, so it has to be refreshed
    // whether or not anything here moves.
    model->buttonDrawX = game->getDrawX(x);
    itemDoor->update();
}

void ElementStoneEnd::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // Takes over from ElementStone, which stops drawing at completion. Using the shared
    // stoneRotation keeps the stone's angle from jumping at the change.
    if (model->gameCompleted && resources->stone) {
        resources->stone->draw(canvas, b, top + 444.0f, 0, {1.0f, 1.0f}, model->stoneRotation, {0.5f, 0.5f});
    }
    if (resources->stone_button) {
        resources->stone_button->draw(canvas, b - 63.0f, top + 560.0f,
                                      model->gameCompleted || buttonClickTime > 0 ? 1 : 0);
    }
    if (resources->stone_key) {
        resources->stone_key->draw(canvas, b - 36.0f, top + 192.0f, keyTaken ? 1 : 0);
    }
    // Drawn last, so the door lies over the key until it is raised.
    itemDoor->draw(canvas, b - 48.0f, top - 168.0f + doorY, 0);
}

core::misc::Vector2 ElementStoneEnd::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_KEY") {
        ElementParts::addMiddle(point, hitAreasList, HIT_KEY);
        point.y += 50.0f;
    } else if (id == "HIT_BUTTON") {
        ElementParts::addMiddle(point, hitAreasList, HIT_BUTTON);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
