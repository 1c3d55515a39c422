#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The mother dinosaur: her head (with its eyes and pupils) can shake or hop apart from the body.
class AnimationMamma : public game::common::CharacterAnimation {
public:
    explicit AnimationMamma(Game* game);

    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    // Only a source of offsets: it draws nothing itself.
    game::common::ItemInteractive itemHead{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
