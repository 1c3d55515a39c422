#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// A puzzle whose only stored state is whether it was won (by playing it or through the help's skip).
class ModelCompleted {
public:
    ModelCompleted(Game* game, int stateId);
    virtual ~ModelCompleted() = default;
    ModelCompleted(const ModelCompleted&) = delete;
    ModelCompleted& operator=(const ModelCompleted&) = delete;

    // Won: stored at once; a board with more state shows itself solved too.
    virtual void setGameComplete();

    Game* game;
    bool gameCompleted = false;

protected:
    int stateId;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
