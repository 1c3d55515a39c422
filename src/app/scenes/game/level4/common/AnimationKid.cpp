/*
 * Makes the baby dinosaur blink by drawing its head with the frame of the eye animation, and
 * leaves all other parts to the base.
 */
#include "app/scenes/game/level4/common/AnimationKid.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

AnimationKid::AnimationKid(Game* game) : CharacterAnimation(game) {}

void AnimationKid::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                              core::misc::Vector2 pivotPoint) {
    // The frameIndex passed in is ignored here. Only plain pictures are handled: a head drawn as a
    // mesh would not get the blink frame.
    if (hasPart(spriteName, "_head")) {
        sprite.draw(canvas, x, y, eyeAnimation.getFrame(), scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
