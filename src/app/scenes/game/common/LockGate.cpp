/*
 * Keeps twelve locks in step with their state slots: each is built open when its slot already
 * holds 1. Taps on the first eleven go through tapKeyedLocks to the key check, while the last
 * opens when checkKeypad finds its slot at 1. Places and locks share one index, so lock n sits at
 * n - 1 in both. Once every lock is open, checkAllLocksRemoved switches the game timer off.
 */
#include "app/scenes/game/common/LockGate.h"

#include <algorithm>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemLock.h"

namespace com::velk::quillmoor::scenes::game::common {

LockGate::LockGate(Game* owner, const Places& lockPlaces,
                   const std::array<const core::graphics::SimpleSprite*, LOCKS_COUNT>& sprites)
    : game(owner), places(lockPlaces) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        locks[i] = std::make_unique<ItemLock>(sprites[i], 2, game->getState(places[i].stateId) == 1);
    }
    // A game can load with every slot at 1, and then no later unlock would come to stop the timer.
    checkAllLocksRemoved();
}

LockGate::~LockGate() = default;

bool LockGate::tapKeyedLocks(const std::vector<int>& hits) {
    // The bound i + 1 < 12 ends the loop at index 10, leaving out the keypad at 11.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        ItemLock& lock = *locks[i];
        if (lock.unlocked || !ElementParts::isHit(hits, places[i].hitId)) {
            continue;
        }
        // Where hit areas overlap, only the lowest lock still shut gets the tap.
        ElementParts::useKey(*game, lock, places[i].keyId, places[i].stateId);
        return true;
    }
    return false;
}

bool LockGate::keypadHit(const std::vector<int>& hits) const {
    return !getLock(KEYPAD).unlocked && ElementParts::isHit(hits, places[KEYPAD - 1].hitId);
}

void LockGate::checkKeypad() {
    ItemLock& keypad = getLock(KEYPAD);
    // The slot stays at 1, so the unlocked test keeps unlock() from running again on later calls.
    if (!keypad.unlocked && game->getState(places[KEYPAD - 1].stateId) == 1) {
        keypad.unlock();
    }
}

bool LockGate::allLocksRemoved() const {
    return std::all_of(locks.begin(), locks.end(), [](const auto& lock) { return lock->unlocked; });
}

void LockGate::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

void LockGate::updateLocks() {
    for (auto& lock : locks) {
        lock->update();
    }
}

bool LockGate::lockShown(int n) const {
    return getLock(n).allowShowLock();
}

void LockGate::drawKeyedLocks(core::graphics::GameCanvas& canvas, float drawX, float drawY) const {
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        locks[i]->draw(canvas, drawX + places[i].drawX, drawY + places[i].drawY);
    }
}

void LockGate::drawKeypad(core::graphics::GameCanvas& canvas, float drawX, float drawY, float offsetX,
                          float offsetY) const {
    const Place& keypad = places[KEYPAD - 1];
    locks[KEYPAD - 1]->draw(canvas, drawX + keypad.drawX + offsetX, drawY + keypad.drawY + offsetY);
}

} // namespace com::velk::quillmoor::scenes::game::common
