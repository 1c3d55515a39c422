#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// Which of the two house windows the wolf looks in next, and when. Nothing of it is stored.
class ModelWindow {
public:
    static constexpr int MIN_DELAY = 120;
    static constexpr int DELAY_SPREAD = 60;

    explicit ModelWindow(Game* game);

    // A window at random and 120 to 179 frames until the wolf comes.
    void calcNextWolf();

    Game* game;
    int currentWindowId = 0;
    int wolfNoTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
