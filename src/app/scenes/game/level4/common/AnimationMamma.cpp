/*
 * Moves the mother's head apart from her body by adding the offsets of itemHead, stepped in
 * update, while drawing.
 */
#include "app/scenes/game/level4/common/AnimationMamma.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

AnimationMamma::AnimationMamma(Game* game) : CharacterAnimation(game) {}

void AnimationMamma::update() {
    CharacterAnimation::update();
    itemHead.update();
}

void AnimationMamma::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                core::misc::Vector2 pivotPoint) {
    // x and y are copies, so the shift does not build up between draws. With an xOffset of 3, a
    // head at 100 is drawn at 103 while the body stays put.
    if (hasPart(spriteName, "_head") || hasPart(spriteName, "_eye")) {
        x += itemHead.xOffset;
        y += itemHead.yOffset;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
