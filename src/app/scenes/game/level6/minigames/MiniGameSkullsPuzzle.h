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

class ModelSkullsPuzzle;

// The skulls puzzle's close-up: a piece dragged over half a cell towards a neighbour swaps with it
// at once; the rest of that drag is ignored. Closes itself 51 frames after it is solved.
class MiniGameSkullsPuzzle : public game::common::SMiniGame {
public:
    // Left of the canvas centre and top of the first piece; the blocks stand BLOCK_GAP apart.
    static constexpr int PIC_X = -237;
    static constexpr int PIC_Y = 238;
    static constexpr int BLOCK_GAP = 23;
    static constexpr int PIECE_SIZE = 71;
    // A drag shorter than this both ways is a tap.
    static constexpr int MIN_DRAG = 10;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameSkullsPuzzle(Level6* level, ModelSkullsPuzzle* model);
    ~MiniGameSkullsPuzzle() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isDragged() const { return dragged; }
    int getSelectedX() const { return selectedX; }
    int getSelectedY() const { return selectedY; }
    // Top-left of a cell on the canvas.
    int cellX(int i) const;
    int cellY(int j) const;

private:
    void releaseDrag();
    int pieceWidth() const;
    int pieceHeight() const;
    // The finger's movement since the press, in whole units.
    int dragX() const;
    int dragY() const;

    ModelSkullsPuzzle* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> bricksSprite;
    int selectedX = -1;
    int selectedY = -1;
    int swapCellX = -1;
    int swapCellY = -1;
    float dragDistX = 0.0f;
    float dragDistY = 0.0f;
    float swapDistX = 0.0f;
    float swapDistY = 0.0f;
    bool dragged = false;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
