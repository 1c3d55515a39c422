#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

class ModelTicTacToe;

// Tic-tac-toe against the computer, close up. Every move is judged 10 frames after it is made, the
// computer answering then; a finished game stays on show for 80 frames (a lost or drawn one is then
// cleared) before the board closes.
class MiniGameTicTacToe : public game::common::SMiniGame {
public:
    static constexpr int MOVE_TIME = 10;
    static constexpr int FINISH_TIME = 80;
    static constexpr int CELL_WIDTH = 92;
    static constexpr int CELL_HEIGHT = 90;
    static constexpr int CELLS_LEFT = -121;
    static constexpr int CELLS_TOP = 210;

    MiniGameTicTacToe(Level7* level, ModelTicTacToe* model);
    ~MiniGameTicTacToe() override;

    void cpuMove();
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void close() override;

    int getMoveTime() const { return moveTime; }

private:
    bool gameEnded() const;

    ModelTicTacToe* model;
    std::unique_ptr<core::graphics::SimpleSprite> cells;
    std::unique_ptr<core::graphics::SimpleSprite> symbols;
    std::unique_ptr<core::graphics::SimpleSprite> line;
    std::unique_ptr<core::graphics::SimpleSprite> blood;
    int gameFinishTime = 0;
    int moveTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
