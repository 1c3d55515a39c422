#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The skeleton box's pattern lock: nine dots joined in one stroke in the order painted on the ship's
// sail, from either end. Only the solved flag is kept.
class ModelLines {
public:
    static constexpr int DOTS = 9;
    // The step (1..9) at which each dot is reached, by dot (column + 3 row).
    static constexpr std::array<int, DOTS> TARGET_STATE = {1, 8, 9, 2, 5, 7, 3, 4, 6};
    static constexpr std::array<int, DOTS> TARGET_REVERS_STATE = {9, 2, 1, 8, 5, 3, 7, 6, 4};

    explicit ModelLines(Game* game);

    // Whether a stroke's step numbers are the pattern, drawn either way.
    static bool isPattern(const std::array<int, DOTS>& steps);
    // Also the help's skip.
    void setGameComplete();

    bool gameCompleted = false;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
