#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The mammoth: woolly or shaved, and a head (eyes, tusks, ears and trunk with it) that can shake or
// hop apart from the body.
class AnimationMammoth : public game::common::CharacterAnimation {
public:
    static constexpr int WOOLLY_FRAME = 0;
    static constexpr int SHAVED_FRAME = 1;

    explicit AnimationMammoth(Game* game);

    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
    void drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                  core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex,
                  std::span<const core::misc::Vector2> vertices, std::span<const core::misc::Vector2> uv) override;

    // Whether the part goes with the head.
    static bool movesWithHead(const std::string& spriteName);

    bool woolRemoved = false;
    game::common::ItemInteractive itemHead{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
