#include "app/scenes/game/common/CharacterAnimation.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Math;

CharacterAnimation::CharacterAnimation(Game* game) : game(game) {
    // The pupils only look left and right, at most 2 units.
    eyeAnimation.setPointPositions({{0.0f, 0.0f}, {-2.0f, 0.0f}, {2.0f, 0.0f}});
}

void CharacterAnimation::initialize() {
    ArmatureComponent::initialize();
    animation().play(idleAnimation, static_cast<int>(Math::random() * 10.0f + 5.0f));
}

void CharacterAnimation::jumpHat() {
    itemHat.jump();
}

void CharacterAnimation::update() {
    ArmatureComponent::update();
    if (mouthTime > 0) {
        mouthTime -= 1;
        if (mouthTime == 0) {
            mouthAnimation.setFrame(0);
        } else {
            mouthAnimation.updateFramesRandom(false);
        }
    }
    eyeAnimation.update();
    itemHat.update();
}

void CharacterAnimation::onComplete(const std::string& type, const EventObject& eventObject) {
    // Never two actions in a row. An action the data lacks completes at once (the runtime says so in
    // the log), so such a character idles on instead of freezing.
    if (actionId <= 0 && actionsCount > 0) {
        actionId = static_cast<int>(Math::random() * static_cast<float>(actionsCount) + 1.0f);
        animation().play(ACTION_PREFIX + std::to_string(actionId), 1);
    } else {
        actionId = 0;
        animation().play(idleAnimation, static_cast<int>(Math::random() * 10.0f + 3.0f));
    }
}

void CharacterAnimation::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                    const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x,
                                    float y, int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                    core::misc::Vector2 pivotPoint) {
    // The display's name tells the part, not the slot's: one slot may swap displays.
    if (hasPart(spriteName, "_hat")) {
        ArmatureComponent::drawSprite(canvas, slotName, spriteName, sprite, x, y + itemHat.yOffset, 0, scale,
                                      rotationAngle, pivotPoint);
        return;
    }
    int frame = 0;
    if (hasPart(spriteName, "_eye_point")) {
        x += eyeAnimation.pointPosition.x;
        y += eyeAnimation.pointPosition.y;
    } else if (hasPart(spriteName, "_eye")) {
        frame = eyeAnimation.getFrame();
    } else if (hasPart(spriteName, "_mouth")) {
        frame = mouthAnimation.currentFrame;
    }
    sprite.draw(canvas, x, y, frame, scale, rotationAngle, pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::common
