#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The three torch holders: 0 empty (the torch is carried), 1 an unlit torch, 2 a burning one. Only
// holder 0 is ever empty. Solved when all three burn, which is checked when the torch goes back.
class ModelTorch {
public:
    static constexpr int EMPTY = 0;
    static constexpr int UNLIT = 1;
    static constexpr int BURNING = 2;
    static constexpr int TORCHES_COUNT = 3;
    static constexpr std::array<int, TORCHES_COUNT> INITIAL_STATE = {BURNING, UNLIT, UNLIT};

    explicit ModelTorch(Game* game);

    void checkGameCompleted();
    // A torch index outside 0..2 changes nothing.
    void setTorchState(int torchIndex, int value);
    int getState(int torchIndex) const;

    // Holder 0 empty or burning, holders 1 and 2 unlit or burning.
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    std::array<int, TORCHES_COUNT> state = INITIAL_STATE;

private:
    void store();

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
