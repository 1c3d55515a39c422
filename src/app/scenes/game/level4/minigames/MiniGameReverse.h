#pragma once

#include <array>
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

class ModelReverse;

// The ball-reversing puzzle of lock 10: a tapped ball flips with the balls around it; the balls light
// up and go dark through the frames of their sheet. Solved, it closes itself 51 frames later.
class MiniGameReverse : public game::common::SMiniGame {
public:
    static constexpr int BALL_SIZE = 64;
    static constexpr int LIT_FRAME = 4;
    static constexpr int FRAMES = 8;
    static constexpr float FRAME_STEP = 0.5f;
    static constexpr int FINISH_FRAMES = 50;

    MiniGameReverse(Level4* level, ModelReverse* model);
    // The same over any atlas (tests bring their own).
    MiniGameReverse(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelReverse* model);
    ~MiniGameReverse() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The top-left corner of a ball's square, x from the middle of the canvas.
    static float ballLeft(int i);
    static float ballTop(int j);
    float getFrame(int i, int j) const { return field[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    bool insideBackground(int hitX, int hitY) const;

    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    ModelReverse* model;
    int gameFinishTime = 0;
    // The frame each ball is drawn with, indexed by column, then row.
    std::array<std::array<float, 4>, 4> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
