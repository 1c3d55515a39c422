#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The rotating maze of table box 2 keeps only whether it has been solved.
class ModelTableBox2 {
public:
    explicit ModelTableBox2(Game* game);

    void setGameComplete();

    Game* game;
    bool gameCompleted = false;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
