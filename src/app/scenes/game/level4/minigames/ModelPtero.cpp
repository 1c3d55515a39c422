#include "app/scenes/game/level4/minigames/ModelPtero.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

ModelPtero::ModelPtero(Game* owner)
    : game(owner), eggX(core::misc::Common::mod(game->getState(C::STATE_PTERO_EGG_X), Level4::TOTAL_LENGTH)),
      eggSearched(game->getState(C::STATE_PTERO_EGG_SEARCHED) == 1) {}

void ModelPtero::dropDownEgg() {
    eggSearched = true;
    eggX = pteroX;
    game->setState(C::STATE_PTERO_EGG_SEARCHED, 1);
    game->setState(C::STATE_PTERO_EGG_X, eggX);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
