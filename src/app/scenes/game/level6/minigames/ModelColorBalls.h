#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The boat box's sliding puzzle: five coloured balls in three columns and two rows with one cell
// empty; a ball next to the empty cell slides into it. Solved when the three marked cells hold their
// colours (the other cells may hold any). Stored after every tap.
class ModelColorBalls {
public:
    static constexpr int FIELD_WIDTH = 3;
    static constexpr int FIELD_HEIGHT = 2;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int COLOURS = 4;
    // Colours 1-4 by index 3 row + column; 0 is the empty cell.
    static constexpr std::array<int, CELLS> INIT_STATE = {3, 1, 2, 1, 4, 0};
    // 0: any colour.
    static constexpr std::array<int, CELLS> TARGET_STATE = {4, 0, 3, 0, 2, 0};
    static constexpr int TARGETS_COUNT = 3;
    // Slide directions.
    static constexpr int DIR_NONE = -1;
    static constexpr int DIR_UP = 0;
    static constexpr int DIR_DOWN = 1;
    static constexpr int DIR_LEFT = 2;
    static constexpr int DIR_RIGHT = 3;

    explicit ModelColorBalls(Game* game);

    // Slides the ball at (x, y) into an empty neighbour, trying up, down, left and right in turn, and
    // stores the field whether or not it moved. The direction it went, DIR_NONE when it could not.
    int toggleBlock(int x, int y);
    void saveState();
    void checkGameComplete();
    // The help's skip: the marked cells hold their colours, the rest colour 1, the last cell empty.
    void setGameComplete();

    // The colour in a cell, 0 for the empty one, -1 off the field.
    int cell(int x, int y) const;

    bool gameCompleted = false;

private:
    static bool isValidBoard(const std::vector<int>& cells);

    Game* game;
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
