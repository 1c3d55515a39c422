#pragma once

#include <array>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// A 5 x 5 board: five pieces of kind 1 in the left column, five of kind 2 in the right one; pieces move
// diagonally to empty cells, and the kinds must change sides. field[x][y], x the column.
class ModelChess {
public:
    static constexpr int FIELD_WIDTH = 5;
    static constexpr int FIELD_HEIGHT = 5;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr std::array<int, CELLS> INITIAL_STATE = {1, 0, 0, 0, 2, 1, 0, 0, 0, 2, 1, 0, 0, 0, 2,
                                                             1, 0, 0, 0, 2, 1, 0, 0, 0, 2};
    static constexpr std::array<int, CELLS> TARGET_STATE = {2, 0, 0, 0, 1, 2, 0, 0, 0, 1, 2, 0, 0, 0, 1,
                                                            2, 0, 0, 0, 1, 2, 0, 0, 0, 1};

    explicit ModelChess(Game* game);

    void swapCells(core::misc::Vector2 fromCell, core::misc::Vector2 toCell);
    void saveState();
    void checkGameComplete();
    void setGameComplete();
    int cell(int x, int y) const;

    // 25 cells in 0..2, five of each kind, and per kind three pieces on even squares (x + y) and two on
    // odd ones: diagonal moves never change a piece's square colour.
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};

private:
    void setCells(const std::array<int, CELLS>& cells);

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
