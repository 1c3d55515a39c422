#pragma once

#include "core/graphics/ArmatureComponent.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/EyeAnimation.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::introMain {

class IntroMain;

// A pet on the title screen: idles, now and then does one of its three actions, blinks, looks at the
// other pet and moves its mouth.
class PetAnimation : public core::graphics::ArmatureComponent {
public:
    // lookOffset: where the pupils go when the pet looks at the other one.
    PetAnimation(IntroMain* main, core::misc::Vector2 lookOffset);

    void initialize() override;
    void update() override;
    // Chains the animations: after the idle loops one random action, after the action idle again.
    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    IntroMain* main;
    // Used only for its blink frame and pupil offset.
    core::misc::EyeAnimation eyeAnimation{nullptr, nullptr};
    core::misc::AnimatedElement mouthAnimation{3};
    int mouthTime;
    bool mouthOpened = false;
    // 0 while idling, else the action playing.
    int actionId = 0;
};

} // namespace com::velk::quillmoor::scenes::introMain
