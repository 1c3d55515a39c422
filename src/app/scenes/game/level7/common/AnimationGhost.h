#pragma once

#include <span>
#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

// The big ghost over the trap. Its body is a mesh whose second frame is the open mouth, shown while
// the ghost speaks.
class AnimationGhost : public game::common::CharacterAnimation {
public:
    static constexpr int ACTIONS_COUNT = 2;
    static constexpr int GHOST_MOUTH_FRAMES = 2;
    static constexpr const char* BODY = "ghost_body";

    explicit AnimationGhost(Game* game);

    void drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                  core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex,
                  std::span<const core::misc::Vector2> vertices, std::span<const core::misc::Vector2> uv) override;
};

} // namespace com::velk::quillmoor::scenes::game::level7::common
