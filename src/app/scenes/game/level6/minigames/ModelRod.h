#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The fishing rod set up on the pier, and the fish it caught.
class ModelRod {
public:
    explicit ModelRod(Game* game);

    // The selected rod leaves the inventory for the pier.
    void installRod();
    void takeFish();
    // The help's skip: the fish, with or without the rod.
    void setGameComplete();

    bool fishTaken = false;
    bool rodInstalled = false;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
