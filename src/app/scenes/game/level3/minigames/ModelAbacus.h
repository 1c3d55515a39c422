#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The abacus: four rows of ten beads, each row one state s in 0..11. Bead m (0 from the left) is pushed
// right when 10 - m < s, so a row counts s - 1 (0 for s 0). Solved when the rows count the code.
class ModelAbacus {
public:
    static constexpr int ROWS_COUNT = 4;
    static constexpr int BEADS_COUNT = 10;
    static constexpr int MAX_STATE = 11;

    explicit ModelAbacus(Game* game);

    void checkGameCompleted();
    void saveState();
    void setGameComplete();
    bool isPushed(int row, int bead) const;

    // Four row states in 0..11.
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    std::array<int, ROWS_COUNT> state{};

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
