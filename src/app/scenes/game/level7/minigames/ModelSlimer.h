#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// Whether the slimer has coughed up its key and whether the key has been picked up.
class ModelSlimer {
public:
    explicit ModelSlimer(Game* game);

    // The key is out; the caller stores it.
    void setGameComplete();
    // The key is in the inventory, stored at once.
    void takeKey();

    Game* game;
    bool keySearched;
    bool keyTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
