#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The push-out box: five balls in a 4 x 4 box and six pushers, each usable once, that push a row right
// or a column up by one cell, the ball at the far edge dropping out. Solved when all six are used and
// the box is empty; with all used and balls left the box has failed. field[x][y], x the column.
class ModelBox1 {
public:
    static constexpr int FIELD_WIDTH = 4;
    static constexpr int FIELD_HEIGHT = 4;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int BUTTONS_COUNT = 6;
    static constexpr int STORED_SIZE = CELLS + BUTTONS_COUNT;
    static constexpr std::array<int, CELLS> INITIAL_STATE = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
    // Each pusher's own cell and direction: 0 pushes its row right, 1 its column up.
    struct Button {
        int x;
        int y;
        int direction;
    };
    static constexpr std::array<Button, BUTTONS_COUNT> BUTTONS = {
        {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}, {1, 3, 1}, {2, 3, 1}, {3, 3, 1}}};

    explicit ModelBox1(Game* game);

    void processButton(int buttonId);
    void checkFail();
    // A fresh box; nothing once the box is solved.
    void resetGame();
    void saveState();
    void checkGameComplete();
    void setGameComplete();
    int cell(int x, int y) const;
    bool hasBalls() const;

    // 22 entries of 0 or 1: the cells row by row, then the pushers (1 available).
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    bool justFail = false;
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
    std::array<bool, BUTTONS_COUNT> buttons{};

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
