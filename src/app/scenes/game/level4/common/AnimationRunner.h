#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The small running dinosaur: repeats one animation ("idle", "run" or "dragged") that its elements
// choose, with its mouth open while it squeaks.
class AnimationRunner : public game::common::CharacterAnimation {
public:
    static constexpr int MOUTH_SHUT_FRAME = 0;
    static constexpr int MOUTH_OPEN_FRAME = 1;

    explicit AnimationRunner(Game* game);

    // Plays the animation once at once; it then repeats.
    void setIdleAnimation(const std::string& name);
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
