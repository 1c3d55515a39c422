#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// What the bush, the runner and the wheel share of the small running dinosaur: whether it is held,
// out of its bush, in the wheel, and where it runs. Only the two flags are stored.
class ModelRunner {
public:
    explicit ModelRunner(Game* game);

    void setRunnerSearched();
    void placeRunnerToWheel();

    Game* game;
    bool runnerDragged = false;
    bool runnerSearched;
    bool wheelRunnerPlaced;
    // Level x; not stored, so a runner that is out starts again from 0 after a reload.
    float runnerX = 0.0f;
    float runnerY = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
