#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The dial box on the shelf: only whether it has been opened is kept.
class ModelShelfBox {
public:
    explicit ModelShelfBox(Game* game);

    // By the dial and by the help's skip.
    void setGameComplete();

    Game* game;
    bool gameCompleted = false;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
