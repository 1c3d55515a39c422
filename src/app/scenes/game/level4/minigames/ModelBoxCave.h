#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// The sliding blocks of the cave box: 4 x 4 cells with three rocks that never move, two free cells,
// plain blocks and three marked ones that must reach their places. Every move is stored.
class ModelBoxCave {
public:
    static constexpr int FIELD_WIDTH = 4;
    static constexpr int FIELD_HEIGHT = 4;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int ROCK = -1;
    static constexpr int EMPTY = 0;
    // Cell (x, y) at index y * 4 + x: -1 rock, 0 free, 1 plain block, 2-4 the marked blocks.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {
        3,  1, 1,  2,   //
        1,  1, -1, -1,  //
        -1, 1, 0,  1,   //
        0,  0, 1,  4,
    };
    // Where the three marked blocks must stand (0: any cell); the rocks as on the board.
    static constexpr std::array<int, CELLS> GOAL_STATE = {
        0,  0, 0,  4,   //
        0,  0, -1, -1,  //
        -1, 0, 0,  2,   //
        3,  0, 0,  0,
    };
    // What the help's skip shows.
    static constexpr std::array<int, CELLS> SKIP_STATE = {
        0,  1, 1,  4,   //
        1,  1, -1, -1,  //
        -1, 1, 0,  1,   //
        3,  0, 1,  2,
    };

    explicit ModelBoxCave(Game* game);

    void saveState();
    bool isCellEmpty(int x, int y) const;
    // The block at (x, y) goes to (x + dirX, y + dirY), which must be free; the board is stored.
    void moveBlock(int x, int y, int dirX, int dirY);
    void checkGameComplete();
    // The help's skip: the skip layout is shown and the solved flag stored; a solved board is left.
    void setGameComplete();

    // A stored board is played only when it is a rearrangement of the initial one with the rocks in
    // place (every such board can still be solved).
    static bool isValidBoard(const std::vector<int>& cells);

    // ROCK outside the board.
    int cell(int x, int y) const;

    Game* game;
    // Indexed by column, then row.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
    bool gameCompleted = false;
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
