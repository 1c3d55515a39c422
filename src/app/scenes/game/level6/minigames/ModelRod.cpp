/*
 * Moves the rod out of the inventory and the fish into it, recording each step in a flag and a
 * state slot that the constructor reads back.
 */
#include "app/scenes/game/level6/minigames/ModelRod.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

ModelRod::ModelRod(Game* owner) : game(owner) {
    fishTaken = game->getState(C::STATE_FISH_TAKEN) == 1;
    rodInstalled = game->getState(C::STATE_ROD_INSTALLED) == 1;
}

void ModelRod::installRod() {
    rodInstalled = true;
    game->inventory->removeItem(C::INVENTORY_ROD);
    // The slot is set before saveState, so that this save already includes the step.
    game->setState(C::STATE_ROD_INSTALLED, 1);
    game->saveState(true);
}

void ModelRod::takeFish() {
    fishTaken = true;
    game->inventory->addItem(C::INVENTORY_FISH);
    game->setState(C::STATE_FISH_TAKEN, 1);
    game->saveState(true);
}

void ModelRod::setGameComplete() {
    takeFish();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
