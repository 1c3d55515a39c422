#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

// The whale: only idles (no actions). Its jaw opens while it talks and chews while it eats.
class AnimationWhale : public game::common::CharacterAnimation {
public:
    static constexpr int MOUTH_SHUT_FRAME = 0;
    static constexpr int MOUTH_OPEN_FRAME = 1;
    static constexpr int EATING_TIME = 25;

    explicit AnimationWhale(Game* game);

    // Chews for EATING_TIME frames, from the start again when already chewing.
    void eat();
    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    int getEatingTime() const { return eatingTime; }

private:
    int eatingTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
