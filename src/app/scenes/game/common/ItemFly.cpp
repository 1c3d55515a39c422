/*
 * Makes a sprite wander around a centre point. One countdown picks a new flight mode, the other a
 * new angle speed and, in random mode, a new target. Each update derives or keeps the target and
 * eases the offset part of the way towards it; draw adds that offset to the centre it is given. A
 * mode change therefore bends the path instead of making it jump.
 */
#include "app/scenes/game/common/ItemFly.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;
using core::misc::Math;

namespace {
int nextTime() {
    return static_cast<int>(Math::random() * 20.0f) + 10;
}
float nextAngleSpeed() {
    return 2.0f * Math::random() + 1.0f;
}
} // namespace

ItemFly::ItemFly(const core::graphics::SimpleSprite* sprite)
    : sprite(sprite), animation(sprite != nullptr ? sprite->getTotalFrames() : 0) {
    time = nextTime();
    angle = Math::random() * 360.0f;
    angleSpeed = nextAngleSpeed();
    setMode();
}

void ItemFly::setMode() {
    dir = 1 - static_cast<int>(2.0f * Math::random());
    const auto count = static_cast<int>(flyModes.size());
    // Entries are equally likely: with three modes a draw of 0.5 gives 1.5, cut to index 1.
    const int index = static_cast<int>(Math::random() * static_cast<float>(count));
    // An owner that empties the list gets the ellipse.
    flyMode = index >= 0 && index < count ? flyModes[static_cast<std::size_t>(index)] : MODE_ELLIPSE;
    modeTime = static_cast<int>(Math::random() * 60.0f) + 30;
}

void ItemFly::update() {
    animation.updateFramesLoop();
    // The old value is tested, so a modeTime of 30 runs out on the 30th update.
    if (modeTime-- <= 1) {
        setMode();
    }
    if (time-- <= 1) {
        time = nextTime();
        angleSpeed = nextAngleSpeed();
        if (flyMode == MODE_RANDOM) {
            // A draw of 0 gives RANGE_X, 0.5 the centre and 0.75 half of RANGE_X to the left.
            targetX = static_cast<int>(static_cast<float>(RANGE_X) - 2.0f * RANGE_X * Math::random());
            targetY = static_cast<int>(static_cast<float>(RANGE_Y) - 2.0f * RANGE_Y * Math::random());
        }
    }
    angle += angleSpeed * static_cast<float>(dir);
    const float radians = angle * Common::ANGLE_TO_PI;
    if (flyMode == MODE_ELLIPSE) {
        targetX = static_cast<int>(RANGE_X * Math::cos(radians));
        targetY = static_cast<int>(RANGE_Y * Math::sin(radians));
    } else if (flyMode == MODE_FIGURE) {
        // The vertical cycle takes twice as long as the horizontal one.
        targetX = static_cast<int>(RANGE_X * Math::cos(radians));
        targetY = static_cast<int>(RANGE_Y * Math::sin(radians / 2.0f));
    }
    const float newX = xOffset + speedK * (static_cast<float>(targetX) - xOffset);
    // Without horizontal movement the last facing is kept, so the frames do not flip.
    if (newX != xOffset) {
        motionDir = newX > xOffset ? 1 : -1;
    }
    xOffset = newX;
    yOffset += speedK * (static_cast<float>(targetY) - yOffset);
}

void ItemFly::draw(core::graphics::GameCanvas& canvas, int x, int y) {
    if (sprite == nullptr) {
        return;
    }
    const int frame = animation.currentFrame + (motionDir < 0 ? dirFrame : 0);
    // Subtracting half the size centres the sprite on the point.
    const int left = x + static_cast<int>(xOffset) - sprite->getWidth() / 2;
    const int top = y + static_cast<int>(yOffset) - sprite->getHeight() / 2;
    sprite->draw(canvas, static_cast<float>(left), static_cast<float>(top), frame);
}

} // namespace com::velk::quillmoor::scenes::game::common
