#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

// This header opens level2::common: spell the shared game namespace in full in level2 code.
namespace com::velk::quillmoor::scenes::game::level2::common {

// The upper monkey of the see-saw, hanging from the top edge with a key; the key is no longer drawn
// once taken.
class AnimationSwingMonkeyTop : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    explicit AnimationSwingMonkeyTop(Game* game);

    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    bool keyTaken = false;
};

} // namespace com::velk::quillmoor::scenes::game::level2::common
