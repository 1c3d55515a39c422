#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::common {

// A bird-like character that only idles (no actions) and whose head picture has two frames, the
// beak shut and open: open while it calls (its mouth time runs).
class BeakedCharacter : public CharacterAnimation {
public:
    static constexpr int BEAK_SHUT_FRAME = 0;
    static constexpr int BEAK_OPEN_FRAME = 1;

    explicit BeakedCharacter(Game* game);

    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
};

} // namespace com::velk::quillmoor::scenes::game::common
