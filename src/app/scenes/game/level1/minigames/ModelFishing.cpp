#include "app/scenes/game/level1/minigames/ModelFishing.h"

#include <algorithm>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level1/Level1Constants.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using C = Level1Constants;

ModelFishing::ModelFishing(Game* owner) : game(owner) {
    // A count beyond the last object still means every object is out of the water.
    itemsCatched = std::clamp(game->getState(C::STATE_FISHING_ITEMS_CATCHED), 0, MAX_ITEMS);
    gameCompleted = itemsCatched == MAX_ITEMS;
}

void ModelFishing::catchItem() {
    // A haul that lands after the help has already finished the game counts for nothing.
    if (gameCompleted) {
        return;
    }
    itemsCatched += 1;
    if (itemsCatched >= MAX_ITEMS) {
        itemsCatched = MAX_ITEMS;
        gameCompleted = true;
        game->inventory->removeItem(C::INVENTORY_ROD);
    }
    game->setState(C::STATE_FISHING_ITEMS_CATCHED, itemsCatched);
    game->saveState(true);
}

void ModelFishing::setGameComplete() {
    gameCompleted = true;
    itemsCatched = MAX_ITEMS;
    game->inventory->removeItem(C::INVENTORY_ROD);
    game->setState(C::STATE_FISHING_ITEMS_CATCHED, MAX_ITEMS);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
