#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

class ModelColorBalls;

// The colour balls in close-up: a tapped ball beside the empty cell slides into it over 7 frames,
// and the goal is looked at when the slide ends. Closes itself 51 frames after it is solved.
class MiniGameColorBalls : public game::common::SMiniGame {
public:
    static constexpr int BLOCK_WIDTH = 112;
    static constexpr int BLOCK_HEIGHT = 112;
    // Left edges from the canvas middle, and tops: the board, the balls and their tap squares.
    static constexpr int BOARD_LEFT = -227;
    static constexpr int BOARD_TOP = 178;
    static constexpr int BALL_LEFT = -171;
    static constexpr int SQUARE_LEFT = -166;
    static constexpr int BALLS_TOP = 228;
    static constexpr float SLIDE_STEP = 0.15f;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameColorBalls(Level6* level, ModelColorBalls* model);
    ~MiniGameColorBalls() override;

    // A release on a ball slides it when it can (none while a slide runs or once solved). Whether
    // the point lies on the board.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    // Closed in the middle of a slide: the slide is finished, so that a solving move counts.
    void close() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isSliding() const { return animationTime > 0.0f; }

private:
    void slideBall(int col, int row);
    void finishSlide();

    ModelColorBalls* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> blocksSprite;
    // 1 when a ball starts sliding, down to 0 when it has arrived.
    float animationTime = 0.0f;
    int dir = -1;
    int selectedX = -1;
    int selectedY = -1;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
