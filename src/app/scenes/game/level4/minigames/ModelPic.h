#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// The cave painting's 5 x 5 tiles, each turned by 0 to 3 quarter turns; solved when all stand
// upright. The tiles are stored from the first visit on.
class ModelPic {
public:
    static constexpr int FIELD_WIDTH = 5;
    static constexpr int FIELD_HEIGHT = 5;
    static constexpr int CELLS = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int TURNS = 4;
    // Cell (x, y) at index y * 5 + x.
    static constexpr std::array<int, CELLS> INITIAL_STATE = {
        1, 2, 0, 1, 2,  //
        2, 0, 2, 2, 1,  //
        1, 3, 3, 1, 2,  //
        2, 1, 2, 3, 1,  //
        3, 3, 0, 1, 3,
    };

    explicit ModelPic(Game* game);

    void saveState();
    // One quarter turn of the tile; stored.
    void rotateCell(int x, int y);
    void checkGameComplete();
    // Every tile upright, stored (also the help's skip); a solved painting is left as it is.
    void setGameComplete();

    int cell(int x, int y) const { return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

    Game* game;
    bool gameCompleted = false;
    // Indexed by column, then row.
    std::array<std::array<int, FIELD_HEIGHT>, FIELD_WIDTH> field{};
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
