#include "app/scenes/game/level3/minigames/ModelStone.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelStone::ModelStone(Game* owner) : game(owner) {
    stoneX = game->getState(C::STATE_STONE_X);
    gameCompleted = game->getState(C::STATE_STONE_COMPLETED) == 1;
    stoneSearched = game->getState(C::STATE_STONE_SEARCHED) == 1;
}

void ModelStone::savePosition() {
    game->setState(C::STATE_STONE_X, stoneX);
    game->saveState(true);
}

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
