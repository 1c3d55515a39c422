/*
 * Keeps an opened lock visible for a blinking countdown on top of the base shake and hop: unlock
 * starts it, update runs it down and draw asks allowShowLock.
 */
#include "app/scenes/game/common/ItemLock.h"

namespace com::velk::quillmoor::scenes::game::common {

ItemLock::ItemLock(const core::graphics::SimpleSprite* sprite, int framesCount, bool unlocked)
    : ItemInteractive(sprite), unlocked(unlocked), framesCount(framesCount) {}

void ItemLock::unlock() {
    unlocked = true;
    time = LOCK_DISAPPEAR_TIME;
}

void ItemLock::update() {
    ItemInteractive::update();
    if (time > 0) {
        time -= 1;
    }
}

bool ItemLock::allowShowLock() const {
    if (!unlocked) {
        return true;
    }
    // With 29 to 27 frames left the division gives 9, odd, so the lock shows; 26 to 24 gives 8 and
    // hides it. A lock constructed as unlocked starts with time 0 and is hidden.
    return time > LOCK_STEADY_TIME || (time / LOCK_BLINK_FRAMES) % 2 == 1;
}

void ItemLock::draw(core::graphics::GameCanvas& canvas, float x, float y) {
    draw(canvas, x, y, 0);
}

void ItemLock::draw(core::graphics::GameCanvas& canvas, float x, float y, int frame) {
    if (!allowShowLock()) {
        return;
    }
    const int shown = framesCount >= 2 && unlocked ? frame + 1 : frame;
    ItemInteractive::draw(canvas, x, y, shown);
}

} // namespace com::velk::quillmoor::scenes::game::common
