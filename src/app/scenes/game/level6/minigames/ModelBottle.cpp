#include "app/scenes/game/level6/minigames/ModelBottle.h"

#include <cmath>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

ModelBottle::ModelBottle(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BOTTLE_COMPLETED) == 1;
    // Shaken out, the paper has gone at most one step past the neck.
    paperY = static_cast<float>(game->getStateWithin(C::STATE_BOTTLE_PAPER_Y, 0,
                                                     static_cast<int>(OUT_AT + SHAKE_STEP), "paper place", false));
}

void ModelBottle::saveState() {
    game->setState(C::STATE_BOTTLE_PAPER_Y, static_cast<int>(std::trunc(paperY)));
    game->setState(C::STATE_BOTTLE_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelBottle::movePaper() {
    paperY += SHAKE_STEP;
    // A paper once out is never pushed back in, also after the help's skip.
    gameCompleted = gameCompleted || paperY >= OUT_AT;
    saveState();
}

void ModelBottle::setGameComplete() {
    gameCompleted = true;
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
