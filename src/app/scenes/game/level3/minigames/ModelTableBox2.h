#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// Two concentric wheels of coloured balls, ten outside and six inside; a button exchanges the two
// balls at the top. Entries 0..9 are the outer wheel's slots, 10..15 the inner one's. A slot keeps its
// number when its wheel turns, so only the colours by slot count for the solution.
class ModelTableBox2 {
public:
    static constexpr int WHEEL1_BALLS = 10;
    static constexpr int WHEEL2_BALLS = 6;
    static constexpr int BALLS = WHEEL1_BALLS + WHEEL2_BALLS;
    static constexpr int WHEEL1_STEP = 360 / WHEEL1_BALLS;
    static constexpr int WHEEL2_STEP = 360 / WHEEL2_BALLS;
    static constexpr std::array<int, BALLS> INITIAL_STATE = {2, 1, 0, 0, 2, 1, 1, 2, 0, 2, 0, 1, 0, 2, 2, 1};
    static constexpr std::array<int, BALLS> TARGET_STATE = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};

    explicit ModelTableBox2(Game* game);

    // Exchanges the colours of the two slots at the top, then stores them.
    void swapBalls();
    void saveState();
    void saveRotation();
    void checkGameComplete();
    void setGameComplete();

    // The slots standing straight above the centre: outer entry and inner entry.
    int topOuterSlot() const;
    int topInnerSlot() const;

    // Sixteen colours of 0..2 in the initial numbers of each (the exchange only moves them).
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    std::array<int, 2> wheelRotation{0, 0};
    std::array<int, BALLS> state = INITIAL_STATE;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
