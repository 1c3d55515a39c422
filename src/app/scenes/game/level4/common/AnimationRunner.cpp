/*
 * Draws the runner with its mouth open or shut by mouthTime, and lets the idle animation be
 * changed while it runs.
 */
#include "app/scenes/game/level4/common/AnimationRunner.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// actionsCount belongs to the base, so it is set in the body; an initializer list cannot name an
// inherited member.
AnimationRunner::AnimationRunner(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
}

// Keeps the name and also starts the animation at once, without waiting for the current one to
// end.
void AnimationRunner::setIdleAnimation(const std::string& name) {
    idleAnimation = name;
    animation().play(idleAnimation, 1);
}

void AnimationRunner::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                 const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                 int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                 core::misc::Vector2 pivotPoint) {
    // Only the head itself: the front of the head is a separate picture drawn as it is.
    if (spriteName == "runner_head") {
        // Open while mouthTime is above 0, whatever frameIndex says.
        sprite.draw(canvas, x, y, mouthTime > 0 ? MOUTH_OPEN_FRAME : MOUTH_SHUT_FRAME, scale, rotationAngle,
                    pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
