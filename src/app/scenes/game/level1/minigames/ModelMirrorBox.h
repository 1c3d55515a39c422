#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The sliding-block board in the small box of the dressing table: a cross of twelve cells around a
// blocked centre, with six plain blocks, four marked ones and two free cells. Every move is stored
// at once (array state and solved slot).
class ModelMirrorBox {
public:
    static constexpr int FIELD_WIDTH = 5;
    static constexpr int FIELD_HEIGHT = 5;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    // Cell (x, y) at index y * 5 + x: -1 no cell, 0 free, 1 a plain block, 2-5 the marked blocks.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {
        -1, -1, 2, -1, -1,  //
        -1, 1,  0, 1,  -1,  //
        5,  1,  -1, 1, 4,   //
        -1, 1,  0, 1,  -1,  //
        -1, -1, 3, -1, -1,
    };
    // Only the arm tips (values above 1) count.
    static constexpr std::array<int, CELLS> TARGET_STATE = {
        -1, -1, 5, -1, -1,  //
        -1, 1,  0, 1,  -1,  //
        4,  1,  -1, 1, 3,   //
        -1, 1,  0, 1,  -1,  //
        -1, -1, 2, -1, -1,
    };

    explicit ModelMirrorBox(Game* game);

    // On the board and free.
    bool isCellEmpty(int x, int y) const;
    // The block at (x, y) goes one cell along (dirX, dirY); the board is stored.
    void moveBlock(int x, int y, int dirX, int dirY);
    void saveState();
    void checkGameComplete();
    // The help's skip: the solved board, stored.
    void setGameComplete();

    // Whether a stored board can be played: 25 cells with the cross where it belongs and exactly the
    // blocks of the initial layout on it.
    static bool isValidBoard(const std::vector<int>& cells);

    // -1 outside the board.
    int cell(int x, int y) const;

    Game* game;
    // Indexed by column, then row.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
    bool gameCompleted = false;

private:
    void setField(const std::array<int, CELLS>& cells);
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
