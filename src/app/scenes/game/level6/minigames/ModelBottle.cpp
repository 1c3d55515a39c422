#include "app/scenes/game/level6/minigames/ModelBottle.h"

#include <cmath>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

ModelBottle::ModelBottle(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BOTTLE_COMPLETED) == 1;
    paperY = static_cast<float>(game->getState(C::STATE_BOTTLE_PAPER_Y));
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
