/*
 * Chooses the face of the dinosaur for both ways its head can be drawn, as picture or as mesh.
 * Both drawing methods ask headFrame, which depends on the burpTime that update counts down, and
 * leave other parts to the base.
 */
#include "app/scenes/game/level4/common/AnimationDino.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

AnimationDino::AnimationDino(Game* game) : CharacterAnimation(game) {}

void AnimationDino::update() {
    CharacterAnimation::update();
    // Stops at 0. A burpTime of 3 reaches 0 after three updates, and the mouth frame returns.
    if (burpTime > 0) {
        burpTime -= 1;
    }
}

int AnimationDino::headFrame() const {
    // The burp wins over talking.
    return burpTime > 0 ? BURP_FRAME : mouthAnimation.currentFrame;
}

void AnimationDino::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                               const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                               int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                               core::misc::Vector2 pivotPoint) {
    // The incoming frameIndex is ignored for the head.
    if (hasPart(spriteName, "_head")) {
        sprite.draw(canvas, x, y, headFrame(), scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

void AnimationDino::drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName,
                             const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                             int frameIndex, std::span<const core::misc::Vector2> vertices,
                             std::span<const core::misc::Vector2> uv) {
    // Only the frame is replaced; the mesh itself still goes through the base.
    const int frame = hasPart(spriteName, "_head") ? headFrame() : frameIndex;
    CharacterAnimation::drawPoly(canvas, slotName, spriteName, sprite, x, y, frame, vertices, uv);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
