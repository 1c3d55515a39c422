#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The bottle afloat with the rolled paper inside: how far shaking has pushed the paper towards the
// neck, and whether it has come out. Once out it stays out.
class ModelBottle {
public:
    // Each shake pushes the paper this far; it is out from OUT_AT on (the 32nd shake from the start).
    static constexpr float SHAKE_STEP = 8.0f;
    static constexpr float OUT_AT = 250.0f;

    explicit ModelBottle(Game* game);

    // The paper's progress in whole units and the done flag, then the deferred write.
    void saveState();
    // One shake of the bottle.
    void movePaper();
    // The help's skip: the paper counts as out wherever it is.
    void setGameComplete();

    float paperY = 0.0f;
    bool gameCompleted = false;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
