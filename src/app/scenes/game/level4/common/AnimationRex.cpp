/*
 * Runs the tyrannosaur's jaw cycle: update counts mouthOpenTime down, and onComplete reads it to
 * repeat the idle or switch the jaws.
 */
#include "app/scenes/game/level4/common/AnimationRex.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

AnimationRex::AnimationRex(Game* game) : CharacterAnimation(game), mouthOpenTime(nextMouthTime()) {
    actionsCount = 0;
}

int AnimationRex::nextMouthTime() {
    // A random value of 0.25 gives 0.25 * 120 + 60 = 90 frames.
    return static_cast<int>(core::misc::Math::random() * 120.0f + 60.0f);
}

void AnimationRex::initialize() {
    CharacterAnimation::initialize();
    // Played once, since the cycle moves on only when an animation completes.
    animation().play(IDLE, 1);
}

void AnimationRex::update() {
    CharacterAnimation::update();
    if (mouthOpenTime > 0) {
        mouthOpenTime -= 1;
    }
}

void AnimationRex::onComplete(const std::string&, const EventObject&) {
    // With 90 frames left and an idle of 40, completions at 40 and 80 repeat the idle and the one
    // at 120 switches the jaws.
    if (mouthOpenTime != 0) {
        animation().play(mouthOpened ? IDLE_OPENED : IDLE, 1);
        return;
    }
    mouthOpenTime = nextMouthTime();
    animation().play(mouthOpened ? CLOSE : OPEN, 1);
    // Flipped after the choice above, which needs the old state.
    mouthOpened = !mouthOpened;
}

void AnimationRex::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                              core::misc::Vector2 pivotPoint) {
    if (hasPart(spriteName, "_mouth")) {
        sprite.draw(canvas, x, y, diamondTaken ? EMPTY_FRAME : WITH_DIAMOND_FRAME, scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
