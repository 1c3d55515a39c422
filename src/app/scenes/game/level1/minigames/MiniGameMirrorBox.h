#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

class ModelMirrorBox;

// The sliding blocks of the mirror's box, big: a block is dragged (or flicked) into a free
// neighbouring cell; the box opens when every marked block stands on its own arm tip.
class MiniGameMirrorBox : public common::SMiniGame {
public:
    static constexpr int BLOCK_WIDTH = 85;
    static constexpr int BLOCK_HEIGHT = 85;
    // A drag this far carries the block into the next cell while the finger is down.
    static constexpr int DRAG_STEP = 86;
    // A release this far from where the drag started flicks the block on.
    static constexpr int FLICK_DISTANCE = 10;
    static constexpr int CLOSE_TIME = 50;

    MiniGameMirrorBox(Level1* level, ModelMirrorBox* model);
    ~MiniGameMirrorBox() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Top-left of cell (x, y) on the canvas.
    static int cellLeft(int x);
    static int cellTop(int y);

    int getSelectedX() const { return selectedX; }
    int getSelectedY() const { return selectedY; }
    bool isDragged() const { return dragged; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    // The finger's travel since the drag began, each axis truncated.
    void dragDistance(int& dx, int& dy) const;

    ModelMirrorBox* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> blocksSprite;
    int selectedX = -1;
    int selectedY = -1;
    float dragDistX = 0.0f;
    float dragDistY = 0.0f;
    bool dragged = false;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
