/*
 * Mirrors two stored flags, key out and key taken, in plain members that are read once at
 * construction and afterwards changed together with the stored state.
 */
#include "app/scenes/game/level7/minigames/ModelSlimer.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level7/Level7Constants.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

ModelSlimer::ModelSlimer(Game* owner)
    : game(owner),
      keySearched(owner->getState(C::STATE_KEY_SLIMER_SEARCHED) == 1),
      keyTaken(owner->getState(C::STATE_KEY_SLIMER_TAKEN) == 1) {}

// Sets the flag in the game's state but does not call saveState().
void ModelSlimer::setGameComplete() {
    keySearched = true;
    game->setState(C::STATE_KEY_SLIMER_SEARCHED, 1);
}

void ModelSlimer::takeKey() {
    keyTaken = true;
    game::common::ElementParts::takeItem(*game, C::INVENTORY_KEY_SLIMER, C::STATE_KEY_SLIMER_TAKEN);
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
