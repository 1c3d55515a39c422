/*
 * Keeps one flag per brick in memory and mirrors the set into the game's saved state. The
 * constructor loads the flags through isValidState, with six zeros as the fallback; after that
 * setBrickRemoved is the one method here that changes them, and it stores them in the same call.
 */
#include "app/scenes/game/level3/minigames/ModelBricks.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelBricks::ModelBricks(Game* owner) : game(owner) {
    state = common::StoredBoard::load(game->getArrState(C::ARR_STATE_BRICKS), std::array<int, MAX_BRICKS>{},
                                      &ModelBricks::isValidState,
                                      "Level 3: the stored bricks are broken, all six are whole again");
}

bool ModelBricks::isValidState(const std::vector<int>& stored) {
    return stored.size() == MAX_BRICKS && std::all_of(stored.begin(), stored.end(), [](int v) { return v == 0 || v == 1; });
}

bool ModelBricks::isBricksRemoved() const {
    return std::all_of(state.begin(), state.end(), [](int v) { return v != 0; });
}

// An index outside the array answers false, so the lookup is reached only with a valid one.
bool ModelBricks::isBrickRemoved(int brickIndex) const {
    return brickIndex >= 0 && brickIndex < MAX_BRICKS && state[static_cast<std::size_t>(brickIndex)] == 1;
}

void ModelBricks::setBrickRemoved(int brickIndex) {
    if (brickIndex < 0 || brickIndex >= MAX_BRICKS) {
        return;
    }
    state[static_cast<std::size_t>(brickIndex)] = 1;
    // Tested after the flag is set, so that the last brick counts itself; with five flags set the
    // axe stays.
    if (isBricksRemoved()) {
        game->inventory->removeItem(C::INVENTORY_AXE);
    }
    game->setArrState(C::ARR_STATE_BRICKS, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
