#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The tic-tac-toe on the house wall: the stored board, the rules and the computer player, which
// scores every empty cell and tosses a coin between cells of equal score.
class ModelTicTacToe {
public:
    static constexpr int FIELD_SIZE = 3;
    static constexpr int CELLS_COUNT = FIELD_SIZE * FIELD_SIZE;
    static constexpr int EMPTY = 0;
    static constexpr int PLAYER = 1;
    static constexpr int CPU = 2;
    // Where along the winning line drops of blood hang.
    static constexpr std::array<int, 5> BLOOD_POSITIONS = {30, 60, 150, 200, 290};

    struct LinePosition {
        float x = -1.0f;
        float y = -1.0f;
        float angle = -1.0f;
    };

    explicit ModelTicTacToe(Game* game);

    void saveGameState();
    // Judges the board: a win, a loss or a draw ends the game (stored); otherwise nothing.
    void checkGameComplete();
    // A fresh board with the player to move; nothing is stored.
    void resetGame();
    void getCompleteLinePosition();
    bool isMoveAllowed() const;
    // 2 when symbol at (x, y) would complete a line, 1 when a side neighbour holds it, else 0.
    int checkNearSymbolsCount(int symbol, int x, int y) const;
    bool checkLineCompleted(int symbol) const;
    int checkWinner() const;
    void cpuMove(int symbol);
    bool playerMove(int symbol, int x, int y);
    void swapPlayer();
    void setGameComplete();

    // Stored boards hold nine cells of 0-2.
    static bool isValidBoard(const std::vector<int>& cells);

    Game* game;
    bool gameCompleted = false;
    bool gameFailed = false;
    int activePlayer = PLAYER;
    // Indexed [x][y].
    std::array<std::array<int, FIELD_SIZE>, FIELD_SIZE> field{};
    LinePosition linePosition;

private:
    int cell(int x, int y) const;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
