#pragma once

#include <array>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// The colour-brick board: a 10 × 10 grid whose bottom row is the base; bricks are two cells of one
// colour side by side. Solved when it shows the figure. One brick of the figure starts missing and
// is added from the inventory.
class ModelColorBricks {
public:
    static constexpr int FIELD_WIDTH = 10;
    static constexpr int FIELD_HEIGHT = 10;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int EMPTY = 0;
    static constexpr int BASE = 1;
    static constexpr int MAX_COLOUR = 4;
    // The missing brick's colour.
    static constexpr int MISSED_COLOUR = 3;
    using Cells = std::array<int, CELLS>;
    using Field = std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH>;

    static const Cells INITIAL_STATE;
    static const Cells TARGET_STATE;

    explicit ModelColorBricks(Game* game);

    void saveState();
    void checkGameComplete();
    // Puts a brick of the missing colour into the first free pair of cells, from the base row up.
    void addMissedBrick();
    // Clears the board down to its base.
    void takeBricks();
    void setGameComplete();

    // Whether the cells could be a board: 100 of them, values 0-4, the base row whole and nowhere
    // else, every row made of same-colour pairs.
    static bool isValid(const std::vector<int>& cells);
    static Field toField(const Cells& cells);
    // The first free pair from the base row up, as addMissedBrick would fill it; false when none.
    static bool findFreePair(const Field& field, int& pairX, int& pairY);

    Game* game;
    bool gameCompleted = false;
    Field field{};

private:
    // The board a damaged store falls back to, by how far the player has come.
    Field fallbackField() const;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
