#pragma once

#include "core/graphics/ArmatureComponent.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::introLogo {

class IntroLogo;

// The logo's cat: loops its idle animation; its pupils look up at the toy until the cat has meowed.
class CatAnimation : public core::graphics::ArmatureComponent {
public:
    explicit CatAnimation(IntroLogo* main);

    void initialize() override;
    // The cat stops watching the toy and looks ahead.
    void stopPlaying();
    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    IntroLogo* main;
    core::misc::Vector2 eyePosition{-5.0f, -5.0f};
    core::misc::Vector2 eyeTargetPosition{-5.0f, -5.0f};
};

} // namespace com::velk::quillmoor::scenes::introLogo
