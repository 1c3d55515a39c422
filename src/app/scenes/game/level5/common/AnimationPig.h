#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level5::common {

// The pig in the fitting room: her hat and handbag show only once she has been given them, her body
// and arm wear the printed t-shirt once she has it, and her random actions can be switched off.
class AnimationPig : public game::common::CharacterAnimation {
public:
    static constexpr int ACTIONS_ALLOWED = 2;
    static constexpr const char* LOOK_ANIMATION = "look";
    // The frame of body and arm in the printed t-shirt.
    static constexpr int TSHIRT_FRAME = 1;

    explicit AnimationPig(Game* game);

    void setActionsAllowed(bool allowed);
    void look();
    // The t-shirt frame is chosen for pictures as for meshes, so she wears it whichever the data has.
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
    void drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                  core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex,
                  std::span<const core::misc::Vector2> vertices, std::span<const core::misc::Vector2> uv) override;

    // The frame a body or arm part shows now; other parts keep their own.
    int clothesFrame(const std::string& spriteName, int frameIndex) const;

    bool hatPlaced = false;
    bool bagPlaced = false;
    bool tshirtPlaced = false;
};

} // namespace com::velk::quillmoor::scenes::game::level5::common
