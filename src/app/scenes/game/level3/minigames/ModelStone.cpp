/*
 * Loads and stores the stone's place and its two progress flags. Each of the three methods writes
 * its own value and saves the game at once; the rotation and the drawing positions are not stored.
 */
#include "app/scenes/game/level3/minigames/ModelStone.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelStone::ModelStone(Game* owner) : game(owner) {
    stoneX = game->getStateWithin(C::STATE_STONE_X, 0, Level3::TOTAL_LENGTH - 1, "stone place", true);
    gameCompleted = game->getState(C::STATE_STONE_COMPLETED) == 1;
    stoneSearched = game->getState(C::STATE_STONE_SEARCHED) == 1;
}

void ModelStone::savePosition() {
    // Rolled across the seam it is the same place on the panorama, stored within it.
    game->setState(C::STATE_STONE_X, core::misc::Common::mod(stoneX, Level3::TOTAL_LENGTH));
    game->saveState(true);
}

// Writes only the stored flag: the member stoneSearched keeps its value, and the constructor picks
// the flag up when a model is next built.
void ModelStone::setStoneSearched() {
    game->setState(C::STATE_STONE_SEARCHED, 1);
    game->saveState(true);
}

void ModelStone::setGameComplete() {
    gameCompleted = true;
    game->setState(C::STATE_STONE_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
