#pragma once

#include <array>
#include <vector>

#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The rotating balls of the second chest: a 4 x 4 grid of colours 1-4, turned 2 x 2 at a time until each
// colour fills its own corner.
class ModelBox2 : public ModelCompleted {
public:
    static constexpr int FIELD_WIDTH = 4;
    static constexpr int FIELD_HEIGHT = 4;
    static constexpr int COLOURS = 4;
    // Row by row, index y * FIELD_WIDTH + x, row 0 on top.
    static constexpr std::array<int, FIELD_WIDTH * FIELD_HEIGHT> INITIAL_STATE = {4, 1, 2, 4, 1, 4, 3, 2,
                                                                                   1, 3, 2, 4, 3, 1, 3, 2};
    static constexpr std::array<int, FIELD_WIDTH * FIELD_HEIGHT> TARGET_STATE = {2, 2, 3, 3, 2, 2, 3, 3,
                                                                                  1, 1, 4, 4, 1, 1, 4, 4};

    explicit ModelBox2(Game* game);

    // Turns the 2 x 2 block with top-left cell (swapX, swapY) one step clockwise and stores the grid.
    void swapCells(int swapX, int swapY);
    void saveState();
    void checkGameComplete();
    // The target layout, stored.
    void setGameComplete() override;

    // Whether cells could have come from the initial layout by turns: 16 colours 1-4, four of each.
    static bool isPlayable(const std::vector<int>& cells);

    // field[x][y], x the column from the left, y the row from the top.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
