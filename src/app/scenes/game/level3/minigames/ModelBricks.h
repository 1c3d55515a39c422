#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// Which of the six loose bricks are broken. Breaking is stored at once; the axe is used up with the
// sixth brick.
class ModelBricks {
public:
    static constexpr int MAX_BRICKS = 6;
    static constexpr int BRICK_WITH_KEY = 3;

    explicit ModelBricks(Game* game);

    bool isBricksRemoved() const;
    // A brick index outside 0..5 changes nothing.
    void setBrickRemoved(int brickIndex);
    bool isBrickRemoved(int brickIndex) const;

    // Six flags, each 0 or 1.
    static bool isValidState(const std::vector<int>& stored);

    std::array<int, MAX_BRICKS> state{};

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
