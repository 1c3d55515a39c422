#pragma once

#include <array>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The sliding-ball board of table box 1: fifteen balls of four colours and one empty cell in a 4 x 4
// frame. Every change is stored at once (array state and solved slot).
class ModelTableBox1 {
public:
    static constexpr int FIELD_WIDTH = 4;
    static constexpr int FIELD_HEIGHT = 4;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    // Cell (x, y) at index y * 4 + x; 0 is the empty cell, 1-4 the ball colours.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {4, 1, 2, 4, 1, 4, 3, 2, 3, 1, 3, 2, 1, 3, 2, 0};
    static constexpr std::array<int, CELLS> TARGET_STATE = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 0};

    explicit ModelTableBox1(Game* game);

    // First cell holding 0, columns outer; (-1, 0) when there is none.
    core::misc::Vector2 getEmptyCellPosition() const;
    void swapCells(core::misc::Vector2 emptyCell, core::misc::Vector2 swapCell);
    void saveState();
    void checkGameComplete();
    void setGameComplete();

    // Whether a stored board can be played: 16 cells holding exactly the balls of the initial layout.
    static bool isValidBoard(const std::vector<int>& cells);

    int cell(int x, int y) const { return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

    Game* game;
    bool gameCompleted = false;
    // Indexed by column, then row.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};

private:
    void setField(const std::array<int, CELLS>& cells);
    static bool inField(core::misc::Vector2 cell);
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
