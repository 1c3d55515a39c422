#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The pterodactyl: only flies (no actions), with its beak open while it calls.
class AnimationPtero : public game::common::CharacterAnimation {
public:
    static constexpr int BEAK_SHUT_FRAME = 0;
    static constexpr int BEAK_OPEN_FRAME = 1;

    explicit AnimationPtero(Game* game);

    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
