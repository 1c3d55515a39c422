/*
 * Runs two independent animations and merges them when a frame is picked. update counts down to a
 * new random turn direction, steps the head that way and advances the eye; shownFrame overlays the
 * blink.
 */
#include "app/scenes/game/common/ItemBird.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Math;

ItemBird::ItemBird(const core::graphics::SimpleSprite* sprite) : sprite(sprite) {
    dir = static_cast<int>(2.0f * Math::random());
    // Starts at the end it faces, so the head does not swing at once.
    animation.setFrame(dir == 1 ? HEAD_LAST : 0);
    time = static_cast<int>(Math::random() * 30.0f) + 30;
}

void ItemBird::update() {
    time -= 1;
    if (time <= 0) {
        time = static_cast<int>(Math::random() * 60.0f) + 30;
        dir = static_cast<int>(2.0f * Math::random());
    }
    if (dir == 1) {
        animation.updateFramesInc(true);
    } else {
        animation.updateFramesDec(true);
    }
    eye.update();
}

int ItemBird::shownFrame() const {
    const int frame = animation.currentFrame;
    const int blink = eye.getFrame();
    // Blinks show only at the two end frames: blink 1 gives 6 at HEAD_LAST and 4 at 0.
    if (blink > 0) {
        if (frame == HEAD_LAST) {
            return 5 + blink;
        }
        if (frame == 0) {
            return 3 + blink;
        }
    }
    return frame;
}

void ItemBird::draw(core::graphics::GameCanvas& canvas, int x, int y) {
    if (sprite != nullptr) {
        sprite->draw(canvas, static_cast<float>(x), static_cast<float>(y), shownFrame());
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
