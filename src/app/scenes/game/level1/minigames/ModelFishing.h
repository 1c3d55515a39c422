#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The fishing game keeps only how many of its four objects have been caught.
class ModelFishing {
public:
    static constexpr int MAX_ITEMS = 4;

    explicit ModelFishing(Game* game);

    // One more object caught; the fourth wins the game and uses up the rod.
    void catchItem();
    void setGameComplete();

    Game* game;
    bool gameCompleted = false;
    int itemsCatched = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
