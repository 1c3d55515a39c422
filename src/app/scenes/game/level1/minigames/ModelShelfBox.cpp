/*
 * Reads the opened flag from the game's state at construction and writes it back, with a save,
 * once the box is opened.
 */
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1Constants.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

ModelShelfBox::ModelShelfBox(Game* owner) : game(owner) {
    // Any stored value other than 1 counts as unopened.
    gameCompleted = game->getState(Level1Constants::STATE_SHELF_BOX_COMPLETED) == 1;
}

void ModelShelfBox::setGameComplete() {
    gameCompleted = true;
    game->setState(Level1Constants::STATE_SHELF_BOX_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
