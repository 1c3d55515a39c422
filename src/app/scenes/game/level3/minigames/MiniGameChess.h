#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

class ModelChess;

// The board up close: tap a piece to select it, then an empty cell on its diagonal to move it there
// (over any pieces in between); the moved piece stays selected.
class MiniGameChess : public common::SMiniGame {
public:
    static constexpr int CELL_WIDTH = 72;
    static constexpr int CELL_HEIGHT = 70;
    static constexpr int CLOSE_TIME = 50;

    MiniGameChess(Level3* level, ModelChess* model);
    ~MiniGameChess() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // (-1, 0) when nothing is selected.
    core::misc::Vector2 getSelectedPawn() const { return selectedPawn; }
    float getAnimationTime() const { return animationTime; }
    int getGameFinishTime() const { return gameFinishTime; }
    // Top-left of a cell, relative to cx.
    static core::misc::Vector2 getCellPosition(int cellX, int cellY);

private:
    bool hasSelection() const { return selectedPawn.x >= 0.0f; }
    void select(core::misc::Vector2 cell);

    ModelChess* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> pawnSprite;
    std::unique_ptr<core::graphics::SimpleSprite> selectionSprite;
    int gameFinishTime = 0;
    core::misc::Vector2 selectedPawn{-1.0f, 0.0f};
    core::misc::Vector2 swapCell{0.0f, 0.0f};
    float animationSpeed = 0.0f;
    float animationTime = 0.0f;
    float selectionScale = 1.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
