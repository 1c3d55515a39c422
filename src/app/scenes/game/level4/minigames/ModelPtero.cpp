/*
 * Holds the flyer's current place and the place of the dropped egg. pteroX is not restored here
 * and starts at 0, while the egg's place and flag are read back from the game state. dropDownEgg
 * copies pteroX, so pteroX must be up to date before the call.
 */
#include "app/scenes/game/level4/minigames/ModelPtero.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

ModelPtero::ModelPtero(Game* owner)
    : game(owner), eggX(game->getStateWithin(C::STATE_PTERO_EGG_X, 0, Level4::TOTAL_LENGTH - 1, "egg place", true)),
      eggSearched(game->getState(C::STATE_PTERO_EGG_SEARCHED) == 1) {}

void ModelPtero::dropDownEgg() {
    eggSearched = true;
    eggX = pteroX;
    game->setState(C::STATE_PTERO_EGG_SEARCHED, 1);
    // The pterodactyl's place runs up to the panorama's length, the same place as 0.
    game->setState(C::STATE_PTERO_EGG_X, core::misc::Common::mod(eggX, Level4::TOTAL_LENGTH));
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
