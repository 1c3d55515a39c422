#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// Where the pterodactyl flies and where it dropped its egg; only the drop is stored.
class ModelPtero {
public:
    explicit ModelPtero(Game* game);

    // The egg falls where the pterodactyl is now.
    void dropDownEgg();

    Game* game;
    int pteroX = 0;
    int eggX;
    bool eggSearched;
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
