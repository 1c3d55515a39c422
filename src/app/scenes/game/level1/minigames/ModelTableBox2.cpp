/*
 * Reads the maze's solved flag from its state slot when the model is built; a win sets the flag,
 * writes 1 to the slot and saves the game.
 */
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1Constants.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

ModelTableBox2::ModelTableBox2(Game* owner) : game(owner) {
    gameCompleted = game->getState(Level1Constants::STATE_TABLE_BOX2_COMPLETED) == 1;
}

void ModelTableBox2::setGameComplete() {
    gameCompleted = true;
    game->setState(Level1Constants::STATE_TABLE_BOX2_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
