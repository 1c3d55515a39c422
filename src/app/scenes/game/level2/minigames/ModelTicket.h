#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The ticket machine's tape and key: how far the crank has wound the tape in, whether the key was
// taken, whether the help skipped the puzzle.
class ModelTicket {
public:
    static constexpr int MIN_ROTATION = -2535;

    explicit ModelTicket(Game* game);

    void saveRotation();
    void takeKey();
    void setGameSkipped();

    Game* game;
    // The ticket that carries the key (the 26th from the wheel) and the tape's length.
    int keyTicket = 25;
    int titketCount = 28;
    // Degrees, MIN_ROTATION (wound in) to 0 (fully out).
    int tapeRotation = 0;
    bool keyTaken = false;
    bool gameSkipped = false;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
