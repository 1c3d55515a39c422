/*
 * Runs two independent countdowns, one frame step per update call: time spaces out the runs of the
 * frame animation, and pointTime picks new targets for an offset that glides after them. The draw
 * methods only read the state update leaves behind.
 */
#include "core/misc/EyeAnimation.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::core::misc {

EyeAnimation::EyeAnimation(graphics::SimpleSprite* sprite, graphics::SimpleSprite* pointSprite)
    : sprite(sprite), pointSprite(pointSprite), time(getTime()), pointTime(getPointTime()) {
    animation.frameSpeed = 0.3f;
}

int EyeAnimation::getTime() { return 60 + static_cast<int>(Math::random() * 60.0f); }

int EyeAnimation::getPointTime() { return 150 + static_cast<int>(Math::random() * 150.0f); }

// While time lasts, updateFramesDec runs; at 0, updateFramesInc takes over until it returns false,
// which draws a new wait. Locking freezes time.
void EyeAnimation::update() {
    if (lockClosed) {
        animation.updateFramesInc(true);
    } else if (time > 0) {
        time -= 1;
        animation.updateFramesDec(true);
    } else if (!animation.updateFramesInc(true)) {
        time = getTime();
    }
    if (pointTargetPositions && !pointTargetPositions->empty()) {
        if (pointTime > 0) {
            pointTime -= 1;
            if (pointTime == 0) {
                pointTime = getPointTime();
                const auto count = pointTargetPositions->size();
                auto index = static_cast<std::size_t>(Math::random() * static_cast<float>(count));
                // The clamp covers a random value of 1: with three positions it gives index 3,
                // which becomes 2.
                pointTargetPosition = (*pointTargetPositions)[index < count ? index : count - 1];
            }
        }
        // Covers a fifth of the remaining way per update: 10 away becomes 8, then 6.4.
        pointPosition.x += (pointTargetPosition.x - pointPosition.x) * 0.2f;
        pointPosition.y += (pointTargetPosition.y - pointPosition.y) * 0.2f;
    }
}

void EyeAnimation::draw(graphics::GameCanvas& canvas, float x, float y, int frame) const {
    if (sprite) {
        sprite->draw(canvas, x, y, frame + getFrame());
    }
}

void EyeAnimation::drawPoint(graphics::GameCanvas& canvas, float x, float y) const {
    if (pointSprite) {
        pointSprite->draw(canvas, x + pointPosition.x, y + pointPosition.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
}

void EyeAnimation::setPointPositions(std::vector<Vector2> positions) {
    if (positions.empty()) {
        pointTargetPositions.reset();
        return;
    }
    // Jumps to the first position without gliding; it must be read before the move empties the
    // vector.
    pointPosition = positions[0];
    pointTargetPosition = positions[0];
    pointTargetPositions = std::move(positions);
}

void EyeAnimation::setLockClosed(bool locked) {
    lockClosed = locked;
    if (!locked) {
        // A fresh wait makes updateFramesDec run next.
        time = getTime();
    }
}

} // namespace com::velk::core::misc
