#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

class ModelPic;

// The rotating tiles of the cave painting: each tap turns one tile a quarter turn, animated over
// five frames, during which taps are ignored. Solved, it closes itself 51 frames later.
class MiniGamePic : public game::common::SMiniGame {
public:
    static constexpr float TURN_STEP = 0.2f;
    static constexpr int FINISH_FRAMES = 50;

    MiniGamePic(Level4* level, ModelPic* model);
    MiniGamePic(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelPic* model);
    ~MiniGamePic() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Tile (i, j)'s top-left corner, x from the middle of the canvas.
    float tileLeft(int i) const;
    float tileTop(int j) const;
    float getRotationTime() const { return rotationTime; }

private:
    ModelPic* model;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> picSprite;
    int gameFinishTime = 0;
    int selectedX = -1;
    int selectedY = -1;
    float rotationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
