/*
 * Holds the steps that level elements share, with no state of its own: each call works on the
 * game, lock, item or point passed in. Picking up a prize runs down a chain, from pickUpKey to
 * takeDropped to takeItem. Both takeItem and useKey change the inventory and the state slot first
 * and save last. The game's inventory must exist before either is called.
 */
#include "app/scenes/game/common/ElementParts.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::common {

// The sound is named by a pointer to member, so it is looked up only once the game is known to
// have sounds, and callers need no check of their own.
void ElementParts::playSound(const Game& game, const std::string managers::GameSounds::*sound) {
    if (game.gameSounds != nullptr) {
        game.gameSounds->playSound(game.gameSounds->*sound, false);
    }
}

void ElementParts::playSound(const Game& game, const std::vector<std::string> managers::GameSounds::*sounds) {
    if (game.gameSounds != nullptr) {
        game.gameSounds->playSound(game.gameSounds->*sounds, false);
    }
}

bool ElementParts::isHit(const std::vector<int>& hits, int id) {
    return std::find(hits.begin(), hits.end(), id) != hits.end();
}

bool ElementParts::useKey(Game& game, ItemLock& lock, int keyId, int stateId) {
    // With the wrong item or none selected, it returns before the state, the inventory or the save
    // is touched.
    if (game.inventory->activeItem != keyId) {
        playSound(game, &managers::GameSounds::click);
        lock.shake(ItemInteractive::SHAKE_TIME);
        return false;
    }
    playSound(game, &managers::GameSounds::unlock);
    lock.unlock();
    game.setState(stateId, 1);
    game.inventory->removeItem(game.inventory->activeItem);
    // Saved only after both the slot and the inventory have changed.
    game.saveState(true);
    return true;
}

void ElementParts::takeItem(Game& game, int itemId, int stateId) {
    playSound(game, &managers::GameSounds::keyPick);
    game.inventory->addItem(itemId);
    game.setState(stateId, 1);
    game.saveState(true);
}

void ElementParts::takeDropped(Game& game, ItemDropDown& item, int itemId, int stateId) {
    item.setActive(false);
    takeItem(game, itemId, stateId);
}

bool ElementParts::pickUpKey(Game& game, ItemDropDown& item, int hitX, int hitY, int drawX, int drawY, int itemId,
                             int stateId) {
    if (!item.hitTest(hitX, hitY, drawX, drawY)) {
        return false;
    }
    takeDropped(game, item, itemId, stateId);
    return true;
}

// Sets no state slot and saves nothing; takeItem does both when the prize is picked up.
void ElementParts::releaseKey(Game& game, ItemDropDown& item) {
    playSound(game, &managers::GameSounds::keyDropDown);
    item.setActive(true);
}

void ElementParts::addDropPoint(core::misc::Vector2& point, const ItemDropDown& item) {
    point.x += static_cast<float>(item.getX());
    // Screen y grows downwards, so taking 20 off raises the point: with the item at y 200, a point
    // at y 50 goes to 230.
    point.y += static_cast<float>(item.getY() - 20);
}

void ElementParts::addMiddle(core::misc::Vector2& point, const HitAreasList& areas, int hitId) {
    if (hitId < 0) {
        return;
    }
    const core::misc::Vector2 middle = areas.getMiddle(hitId);
    point.x += middle.x;
    point.y += middle.y;
}

core::misc::Vector2 ElementParts::namedPosition(int x, int y, const HitAreasList& areas, const std::string& id,
                                                std::initializer_list<NamedArea> names) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    for (const NamedArea& named : names) {
        if (id == named.name) {
            addMiddle(point, areas, named.hitId);
            // The first entry with the name wins, so a repeated name does not move the point
            // twice.
            break;
        }
    }
    return point;
}

void ElementParts::draw(core::graphics::GameCanvas& canvas, const std::unique_ptr<core::graphics::SimpleSprite>& sprite,
                        float x, float y) {
    if (sprite) {
        sprite->draw(canvas, x, y, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
