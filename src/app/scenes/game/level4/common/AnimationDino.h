#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The long-necked dinosaur: its head picture (neck and head in one) shows the talking mouth, or the
// burp face for as long as burpTime runs.
class AnimationDino : public game::common::CharacterAnimation {
public:
    static constexpr int BURP_FRAME = 2;

    explicit AnimationDino(Game* game);

    void update() override;
    // A head drawn as a plain picture follows the same face rule as a head drawn as a mesh.
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
    void drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                  core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex,
                  std::span<const core::misc::Vector2> vertices, std::span<const core::misc::Vector2> uv) override;

    // The frame the head shows now.
    int headFrame() const;

    // Frames left of the burp face; the dinosaur sets it when it swallows.
    int burpTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
