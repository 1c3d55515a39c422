#pragma once

#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::common {

// One lock of a lock gate. Once opened it blinks away: shown for 10 more frames, then three frames
// hidden and three shown, gone for good 40 frames after the unlock. Without a sprite it is only a
// 40-frame blink timer.
class ItemLock : public ItemInteractive {
public:
    // framesCount 2 or more: the frame after the shut look is the opened look.
    ItemLock(const core::graphics::SimpleSprite* sprite, int framesCount, bool unlocked);

    void unlock();
    // The base step (a lock can shake and hop), then the blink countdown.
    void update() override;
    bool allowShowLock() const;
    void draw(core::graphics::GameCanvas& canvas, float x, float y);
    void draw(core::graphics::GameCanvas& canvas, float x, float y, int frame) override;

    int getTime() const { return time; }

    bool unlocked;

private:
    static constexpr int LOCK_DISAPPEAR_TIME = 40;
    // The lock is shown steadily while more than this many frames of the disappearance are left.
    static constexpr int LOCK_STEADY_TIME = 30;
    static constexpr int LOCK_BLINK_FRAMES = 3;

    int time = 0;
    int framesCount;
};

} // namespace com::velk::quillmoor::scenes::game::common
