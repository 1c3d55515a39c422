/*
 * Keeps one won flag in a state slot: the constructor takes only 1 as won, and setGameComplete
 * writes 1 and requests a save.
 */
#include "app/scenes/game/level2/minigames/ModelCompleted.h"

#include "app/scenes/game/Game.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

ModelCompleted::ModelCompleted(Game* owner, int slot) : game(owner), stateId(slot) {
    gameCompleted = game->getState(stateId) == 1;
}

void ModelCompleted::setGameComplete() {
    gameCompleted = true;
    game->setState(stateId, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
