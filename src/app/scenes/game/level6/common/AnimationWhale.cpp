/*
 * Chooses the whale's jaw picture from two timers, one for the open mouth and one for chewing. eat
 * starts both, update counts the chewing down, and drawSprite draws the jaw itself and passes
 * other parts to the base.
 */
#include "app/scenes/game/level6/common/AnimationWhale.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

AnimationWhale::AnimationWhale(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
    // The jaw has two pictures, shut and open.
    mouthAnimation = core::misc::AnimatedElement{2};
}

void AnimationWhale::eat() {
    mouthTime = EATING_TIME;
    // Assigned, not added, so repeated calls never chew for longer than 25 updates after the last
    // one.
    eatingTime = EATING_TIME;
}

void AnimationWhale::update() {
    CharacterAnimation::update();
    // The test stops the count at 0, so it never goes negative.
    if (eatingTime > 0) {
        eatingTime -= 1;
    }
}

void AnimationWhale::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                core::misc::Vector2 pivotPoint) {
    if (hasPart(spriteName, "_base")) {
        int frame = mouthTime > 0 ? MOUTH_OPEN_FRAME : MOUTH_SHUT_FRAME;
        // Chewing overrides the talking frame. This order matters because eat sets both timers,
        // and the jaw would otherwise just stay open.
        if (eatingTime > 0) {
            frame = mouthAnimation.currentFrame;
        }
        sprite.draw(canvas, x, y, frame, scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
