/*
 * Plays the cat's idle armature and shifts its eye points on top of it. stopPlaying only changes
 * the target; update eases the offset towards it, and drawSprite adds that offset to the matching
 * parts.
 */
#include "app/scenes/introLogo/CatAnimation.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introLogo {

CatAnimation::CatAnimation(IntroLogo* owner) : main(owner) {}

void CatAnimation::initialize() {
    ArmatureComponent::initialize();
    // -1: as often as the data says.
    animation().play("idle", -1);
}

void CatAnimation::stopPlaying() {
    eyeTargetPosition = {0.0f, 0.0f};
}

void CatAnimation::update() {
    ArmatureComponent::update();
    // Covers 30 percent of the remaining way per update: once the target is 0, -5 becomes -3.5,
    // then -2.45.
    eyePosition.x += (eyeTargetPosition.x - eyePosition.x) * 0.3f;
    eyePosition.y += (eyeTargetPosition.y - eyePosition.y) * 0.3f;
}

void CatAnimation::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                              core::misc::Vector2 pivotPoint) {
    if (spriteName.find("_eye_point") != std::string::npos) {
        x += eyePosition.x;
        y += eyePosition.y;
    }
    // frameIndex is not used: the cat's parts are cut as single pictures, so frame 0 is the one
    // there is.
    sprite.draw(canvas, x, y, 0, scale, rotationAngle, pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::introLogo
