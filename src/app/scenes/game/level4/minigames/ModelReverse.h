#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// The ball board on lock 10 of the cave door: 4 x 4 cells without the corners, twelve balls that a tap
// flips in 3 x 3 blocks; solved when every ball is lit. Every tap stores the board and the solved flag.
class ModelReverse {
public:
    static constexpr int FIELD_WIDTH = 4;
    static constexpr int FIELD_HEIGHT = 4;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int NO_BALL = -1;
    static constexpr int DARK = 0;
    static constexpr int LIT = 1;
    // Cell (x, y) at index y * 4 + x.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {
        -1, 0, 0, -1,  //
        0,  0, 0, 0,   //
        0,  0, 0, 0,   //
        -1, 0, 0, -1,
    };

    explicit ModelReverse(Game* game);

    // Flips the ball at (x, y) and the balls around it, then stores the board.
    void reverseCells(int x, int y);
    // Outside the board or without a ball: left alone.
    void reverseCell(int x, int y);
    void updateSettingsState();
    void saveGameState();
    bool checkGameComplete() const;
    // The help's skip: every ball lit, stored.
    void setGameComplete();

    // Whether a stored board can be played: 16 cells, no ball exactly at the corners, dark or lit
    // elsewhere, and taps can still light every ball (most patterns cannot be solved).
    static bool isValidBoard(const std::vector<int>& cells);

    // NO_BALL outside the board.
    int cell(int x, int y) const;

    Game* game;
    bool gameCompleted = false;
    // Indexed by column, then row.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
