/*
 * Turns shake and hop requests into xOffset and yOffset, which update advances one frame per call
 * and draw adds to the position. A running shake suspends the hop physics, since both write
 * yOffset.
 */
#include "app/scenes/game/common/ItemInteractive.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Math;

ItemInteractive::ItemInteractive(const core::graphics::SimpleSprite* sprite) : sprite(sprite) {}

void ItemInteractive::jump() {
    if (shakeTime > 0 || yOffset >= 0.0f) {
        forceJump();
    }
}

void ItemInteractive::forceJump() {
    ySpeed = -JUMP_SPEED;
    shakeTime = 0;
}

void ItemInteractive::shake(int time) {
    shakeTime = time;
}

void ItemInteractive::update() {
    if (shakeTime > 0) {
        // A new jitter every second frame, so the shake reads as a rattle rather than a blur.
        if (shakeTime % 2 == 1) {
            xOffset = SHAKE_RANGE - Math::random() * 2.0f * SHAKE_RANGE;
            yOffset = SHAKE_RANGE - Math::random() * 2.0f * SHAKE_RANGE;
        }
        shakeTime -= 1;
        return;
    }
    // This runs at rest too: gravity gives 0.5 and the clamp below puts offset and speed back to
    // 0. A hop starts at -5, so its first frame lifts the picture by 4.5.
    xOffset = 0.0f;
    ySpeed += GRAVITY;
    yOffset += ySpeed;
    if (yOffset > 0.0f) {
        yOffset = 0.0f;
        ySpeed = 0.0f;
    }
}

void ItemInteractive::draw(core::graphics::GameCanvas& canvas, float x, float y, int frame) {
    if (sprite != nullptr) {
        sprite->draw(canvas, x + xOffset, y + yOffset, frame);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
