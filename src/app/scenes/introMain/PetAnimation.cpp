/*
 * Runs a title-screen pet by chaining armature animations and laying its own eye and mouth motion
 * over them. initialize() starts an idle run, and onComplete() starts the next animation whenever
 * one ends, so the cycle feeds itself. update() advances the mouth and eye state once a frame, and
 * drawSprite() reads that state to choose the frame or offset of the matching parts.
 */
#include "app/scenes/introMain/PetAnimation.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::introMain {

using core::misc::Math;

namespace {
// Frames until the mouth next changes state: a random value of 0.5 gives 30 + 120 = 150.
int nextMouthTime() {
    return static_cast<int>(Math::random() * 60.0f) + 120;
}
int idleTimes() {
    return static_cast<int>(Math::random() * 5.0f) + 1;
}
} // namespace

PetAnimation::PetAnimation(IntroMain* owner, core::misc::Vector2 lookOffset)
    : main(owner), mouthTime(nextMouthTime()) {
    mouthAnimation.frameSpeed = 0.3f;
    eyeAnimation.setPointPositions({{0.0f, 0.0f}, lookOffset});
}

void PetAnimation::initialize() {
    ArmatureComponent::initialize();
    animation().play("idle", idleTimes());
}

void PetAnimation::update() {
    ArmatureComponent::update();
    mouthTime -= 1;
    if (mouthTime <= 0) {
        mouthTime = nextMouthTime();
        mouthOpened = !mouthOpened;
    }
    // Opens or closes over the three frames and stays there.
    if (mouthOpened) {
        mouthAnimation.updateFramesInc(true);
    } else {
        mouthAnimation.updateFramesDec(true);
    }
    eyeAnimation.update();
}

void PetAnimation::onComplete(const std::string& type, const EventObject& eventObject) {
    if (actionId <= 0) {
        // The cast drops the fraction, so a random 0.7 gives 2.1, then 2, and picks action 3.
        actionId = static_cast<int>(Math::random() * 3.0f) + 1;
        animation().play("action" + std::to_string(actionId), 1);
    } else {
        actionId = 0;
        animation().play("idle", idleTimes());
    }
}

void PetAnimation::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                              core::misc::Vector2 pivotPoint) {
    int frame = 0;
    // Tested before "_eye", because a pupil's name contains that as well and would otherwise get a
    // blink frame instead of the offset.
    if (spriteName.find("_eye_point") != std::string::npos) {
        x += eyeAnimation.pointPosition.x;
        y += eyeAnimation.pointPosition.y;
    } else if (spriteName.find("_eye") != std::string::npos) {
        frame = eyeAnimation.getFrame();
    } else if (spriteName.find("_mouth") != std::string::npos) {
        frame = mouthAnimation.currentFrame;
    }
    sprite.draw(canvas, x, y, frame, scale, rotationAngle, pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::introMain
