#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// A baby dinosaur: its head picture carries the eyes, so the head itself blinks.
class AnimationKid : public game::common::CharacterAnimation {
public:
    explicit AnimationKid(Game* game);

    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
