#pragma once

#include <array>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// The number pyramid: ten bricks in rows of 1, 2, 3 and 4 from the top, each to equal the sum of the
// two below it. Five bricks change their number when tapped, each cycling through its own list.
class ModelBricks {
public:
    static constexpr int BRICKS_COUNT = 10;
    using Values = std::array<int, BRICKS_COUNT>;

    // The values each brick can take, in cycling order; the first is its start value.
    static const std::array<std::vector<int>, BRICKS_COUNT> INITIAL_STATE;
    static constexpr Values TARGET_STATE = {20, 12, 8, 7, 5, 3, 4, 3, 2, 1};

    explicit ModelBricks(Game* game);

    bool isSelectable(int brickId) const;
    // The brick takes the next value of its list; out of range or fixed, nothing happens.
    void swapBrick(int brickId);
    void checkGameComplete();
    void saveState();
    void setGameComplete();

    // Whether the values could have come from taps: ten of them, each from its brick's list.
    static bool isValid(const std::vector<int>& values);
    static Values startValues();

    Game* game;
    bool gameCompleted = false;
    Values state{};
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
