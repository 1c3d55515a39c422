#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelColorBricks;

// The colour-brick board up close: a free brick is picked up with the finger, and where it is let go
// it falls until it rests on something; a drop that cannot stand goes back. The paper beside the
// board shows the figure to build.
class MiniGameColorBricks : public common::SMiniGame {
public:
    // Top-left corner of cell (0, 0), x from the middle of the canvas, and the size of a cell.
    static constexpr float BOARD_LEFT = -260.0f;
    static constexpr float BOARD_TOP = 180.0f;
    static constexpr float CELL_WIDTH = 33.0f;
    static constexpr float CELL_HEIGHT = 38.0f;
    // A brick is pressed on its body, below its studs.
    static constexpr float PRESS_TOP = 195.0f;
    static constexpr int FINISH_FRAMES = 50;

    MiniGameColorBricks(Level5* level, ModelColorBricks* model);
    ~MiniGameColorBricks() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Where a brick drawn apart from the board stands (x from the middle of the canvas).
    core::misc::Vector2 getBrickPosition() const { return brickPosition; }
    int getDraggedBrick() const { return draggedBrick; }
    int getActiveBrick() const { return activeBrick; }
    int getHiddenX() const { return hiddenX; }
    int getHiddenY() const { return hiddenY; }
    // The screen point of cell (x, y)'s top-left corner.
    static core::misc::Vector2 cellCorner(int x, int y);

private:
    void press(int hitX, int hitY);
    void release();
    // Where the held brick comes to rest from the cell nearest to it; false when it cannot stand there.
    bool findRest(int& restX, int& restY) const;
    int cell(int x, int y) const;
    void setCell(int x, int y, int value);

    ModelColorBricks* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> paperSprite;
    std::unique_ptr<core::graphics::SimpleSprite> bricksSprite;
    int gameFinishTime = 0;
    core::misc::Vector2 startDragPosition{0.0f, 0.0f};
    core::misc::Vector2 brickPosition{0.0f, 0.0f};
    core::misc::Vector2 brickTargetPosition{0.0f, 0.0f};
    int draggedBrick = 0;
    int activeBrick = 0;
    int selectedX = -1;
    int selectedY = -1;
    int hiddenX = -1;
    int hiddenY = -1;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
