/*
 * Plays the skeleton's actions and filters its parts on their way to the base class drawing. Two
 * item objects supply shake offsets, which update advances once per call and drawSprite adds to
 * the key and the head. Flags set from outside decide which parts are left out.
 */
#include "app/scenes/game/level7/common/AnimationSkeleton.h"

#include <cmath>

#include "platform/skeleton/Animation.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

AnimationSkeleton::AnimationSkeleton(Game* game) : CharacterAnimation(game) {}

void AnimationSkeleton::takeKey() {
    animation().play(TAKE_KEY, 1);
}

void AnimationSkeleton::jumpHead() {
    itemHead.shake(game::common::ItemInteractive::SHAKE_TIME);
}

void AnimationSkeleton::shakeKey() {
    itemKey.shake(game::common::ItemInteractive::SHAKE_TIME);
}

void AnimationSkeleton::update() {
    CharacterAnimation::update();
    animationTime += BOB_SPEED;
    itemHead.update();
    itemKey.update();
}

void AnimationSkeleton::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                   const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x,
                                   float y, int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                   core::misc::Vector2 pivotPoint) {
    if (spriteName == "skeleton_key") {
        if (keyTaken) {
            return;
        }
        x += itemKey.xOffset;
        // The cosine moves the key up to 10 pixels either way on top of its shake. At 0.03 per
        // update times 3 the phase gains 0.09, so one bob takes about 70 updates.
        y += itemKey.yOffset + BOB_HEIGHT * std::cos(3.0f * animationTime);
    } else if (spriteName == "skeleton_head") {
        if (!headPlaced) {
            return;
        }
        y += itemHead.yOffset;
    } else if (hasPart(spriteName, "_hand2") && !handPlaced) {
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level7::common
