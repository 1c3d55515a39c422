/*
 * Runs a wall shelf in the room: taps make the vase or the box lid jump, or open the box's puzzle
 * while it is unsolved. The shelf learns of the solution through the model's gameCompleted, which
 * update() watches in order to release the key once. A later tap on that key moves it to the
 * inventory and saves the game. The constructor rebuilds the same stage from the model and the
 * saved state, so a key released but not picked up is there again.
 */
#include "app/scenes/game/level1/elements/ElementShelf.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Vector2;
using C = Level1Constants;

ElementShelf::ElementShelf(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelShelfBox.get()) {
    hitAreasList.add(HIT_BOX, {42, 126}, 48);
    hitAreasList.add(HIT_VASE, {-54, 79}, 43);
    hitAreasList.add(HIT_VASE, {-54, 132}, 36);

    itemKey = std::make_unique<ItemDropDown>(resources->dd_items.get(), 43.0f, 141.0f, 630.0f, 1.0f);
    itemBoxTop = std::make_unique<ItemInteractive>(resources->shelf_box_top.get());
    itemVase = std::make_unique<ItemInteractive>(resources->shelf_vase.get());

    // keySearched means the box has already given up its key. Starting it from the model keeps
    // update() from jumping the lid and playing the drop sound again when the level is rebuilt.
    keySearched = model != nullptr && model->gameCompleted;
    keyTaken = game->getState(C::STATE_SHELF_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementShelf::~ElementShelf() = default;

void ElementShelf::playSound(const std::string managers::GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

// The order decides what gets the tap: a released key first, then the vase, then the box. The
// result is false when none of them was touched.
bool ElementShelf::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };

    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_SHELF);
        game->setState(C::STATE_SHELF_KEY_TAKEN, 1);
        // Saving comes last, so the inventory entry and the taken flag are both set by then.
        game->saveState(true);
        return true;
    }
    if (hit(HIT_VASE)) {
        playSound(&managers::GameSounds::itemJump);
        itemVase->jump();
        return true;
    }
    if (hit(HIT_BOX)) {
        // Without a model there is no puzzle to open, so the box behaves as if solved and just its
        // lid jumps.
        if (model == nullptr || model->gameCompleted) {
            playSound(&managers::GameSounds::itemJump);
            itemBoxTop->jump();
        } else {
            playSound(&managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_SHELF_BOX);
        }
        return true;
    }
    return false;
}

void ElementShelf::update() {
    // keySearched makes this a one-time step; without it the lid and the key would be started
    // again on each update while gameCompleted is true.
    if (model != nullptr && model->gameCompleted && !keySearched) {
        keySearched = true;
        itemBoxTop->jump();
        playSound(&managers::GameSounds::keyDropDown);
        itemKey->setActive(true);
    }
    itemVase->update();
    itemBoxTop->update();
    itemKey->update();
}

void ElementShelf::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_SHELF);
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    game::common::ElementParts::draw(canvas, resources->shelf, dx - 126, dy + 151);
    itemVase->draw(canvas, dx - 110, dy + 32, 0);
    game::common::ElementParts::draw(canvas, resources->shelf_box, dx - 15, dy + 114);
    itemBoxTop->draw(canvas, dx - 16, dy + 68, 0);
}

// Starts from the stored x, not from the getDrawX() value used for drawing and taps. An unknown id
// gives the shelf's own origin.
Vector2 ElementShelf::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BOX") {
        game::common::ElementParts::addMiddle(point, hitAreasList, HIT_BOX);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey->getX());
        // With the shelf at y = 0 and the key at 141, the point returned is at 121.
        point.y += static_cast<float>(itemKey->getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
