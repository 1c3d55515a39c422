#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The knight puzzle in the table's box: a 4 x 4 board of pawns cleared by knight's moves. The knight
// may land on a square already cleared, so the board can always be finished.
class ModelHorse {
public:
    static constexpr int FIELD_SIZE = 4;
    static constexpr int CELLS_COUNT = FIELD_SIZE * FIELD_SIZE;

    struct Square {
        int x = 0;
        int y = 0;
    };

    explicit ModelHorse(Game* game);

    void saveGameState();
    // The knight's square is cleared; solved when no pawn is left.
    void checkGameComplete();
    // A knight's move from the knight's square (cleared squares too); false changes nothing.
    bool playerMove(int x, int y);
    void setGameComplete();
    int cell(int x, int y) const;

    // Stored boards hold sixteen squares of 0 or 1; a stored knight two values within the board.
    static bool isValidBoard(const std::vector<int>& cells);
    static bool isValidPosition(const std::vector<int>& position);

    Game* game;
    bool gameCompleted = false;
    // Indexed [x][y].
    std::array<std::array<int, FIELD_SIZE>, FIELD_SIZE> field{};
    Square horsePosition;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
