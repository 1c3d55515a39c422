#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The rock box's picture puzzle: twelve pieces in two rows of six, three 2 x 2 blocks that must each
// show a whole skull (any skull in any block). Stored after every swap.
class ModelSkullsPuzzle {
public:
    static constexpr int FIELD_WIDTH = 6;
    static constexpr int FIELD_HEIGHT = 2;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int BLOCKS = 3;
    // By index 6 row + column.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {4, 8, 7, 2, 0, 10, 1, 9, 6, 11, 5, 3};
    // Each skull by index 2 row + column within its block.
    static constexpr std::array<std::array<int, 4>, BLOCKS> TARGET_STATES = {
        {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}};

    explicit ModelSkullsPuzzle(Game* game);

    void saveState();
    // Exchanges the two cells' pieces (both on the field) and stores the layout.
    void swapCells(int x, int y, int newX, int newY);
    void checkGameComplete();
    // The help's skip: skull k in block k.
    void setGameComplete();

    // The piece in a cell, -1 off the field.
    int cell(int x, int y) const;

    bool gameCompleted = false;

private:
    static bool isValidBoard(const std::vector<int>& cells);

    Game* game;
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
