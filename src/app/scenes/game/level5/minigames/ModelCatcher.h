#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// How far the claw game has come: toys caught so far, and whether all eight are. Eight caught and
// complete go together: the count never passes eight.
class ModelCatcher {
public:
    static constexpr int MAX_ITEMS = 8;

    explicit ModelCatcher(Game* game);

    // One more toy caught; nothing once the game is complete.
    void catchItem();
    void setGameComplete();

    Game* game;
    bool gameCompleted = false;
    int catchedItemsCount = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
