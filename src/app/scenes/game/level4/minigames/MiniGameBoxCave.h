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

class ModelBoxCave;

// The sliding blocks of the cave box: a block is pressed and dragged towards a free neighbour; it
// follows the finger up to one cell and moves on cell by cell on a long drag; a short flick moves it
// one cell. The done test runs when the finger lifts.
class MiniGameBoxCave : public game::common::SMiniGame {
public:
    static constexpr int BLOCK_WIDTH = 70;
    static constexpr int BLOCK_HEIGHT = 68;
    static constexpr int FLICK = 10;
    static constexpr int FINISH_FRAMES = 50;
    // The small picture of the goal left of the board (x from the middle of the canvas; the help button
    // stands right of the board on a narrow canvas): the rocks and the three marked blocks where they
    // must end, at GOAL_SCALE of the board's cells.
    static constexpr float GOAL_LEFT = -334.0f;
    static constexpr float GOAL_TOP = 184.0f;
    static constexpr float GOAL_WIDTH = 128.0f;
    static constexpr float GOAL_HEIGHT = 124.0f;
    static constexpr float GOAL_PADDING = 8.0f;
    static constexpr float GOAL_SCALE = 0.4f;

    MiniGameBoxCave(Level4* level, ModelBoxCave* model);
    // The same over any atlas (tests bring their own).
    MiniGameBoxCave(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelBoxCave* model);
    ~MiniGameBoxCave() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The touch rectangle of a cell, x from the middle of the canvas.
    static float cellLeft(int i) { return static_cast<float>(BLOCK_WIDTH * i - 149); }
    static float cellTop(int j) { return static_cast<float>(184 + BLOCK_HEIGHT * j); }
    bool isDragged() const { return dragged; }
    int getSelectedX() const { return selectedX; }
    int getSelectedY() const { return selectedY; }
    float getDragDistX() const { return dragDistX; }

private:
    // The finger's way since the drag (re)started, in whole units.
    int dragX() const;
    int dragY() const;
    void endDrag();
    // A cell's picture (a rock or a block) at scale, with its top-left corner at (x, y).
    void drawCell(core::graphics::GameCanvas& canvas, int value, float x, float y, float scale) const;

    ModelBoxCave* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> blocksSprite;
    std::unique_ptr<core::graphics::SimpleSprite> rockSprite;
    std::unique_ptr<core::graphics::SimpleSprite> goalSprite;
    int selectedX = -1;
    int selectedY = -1;
    float dragDistX = 0.0f;
    float dragDistY = 0.0f;
    bool dragged = false;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
