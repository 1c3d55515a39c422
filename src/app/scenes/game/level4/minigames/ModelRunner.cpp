#include "app/scenes/game/level4/minigames/ModelRunner.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level4/Level4Constants.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

ModelRunner::ModelRunner(Game* owner)
    : game(owner), runnerSearched(game->getState(C::STATE_RUNNER_SEARCHED) == 1),
      wheelRunnerPlaced(game->getState(C::STATE_WHEEL_RUNNER_PLACED) == 1) {
    // A runner in the wheel has left its bush, whatever the other slot says: it is drawn once.
    runnerSearched = runnerSearched || wheelRunnerPlaced;
}

void ModelRunner::setRunnerSearched() {
    runnerSearched = true;
    game->setState(C::STATE_RUNNER_SEARCHED, 1);
    game->saveState(true);
}

void ModelRunner::placeRunnerToWheel() {
    runnerDragged = false;
    wheelRunnerPlaced = true;
    game->setState(C::STATE_WHEEL_RUNNER_PLACED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
