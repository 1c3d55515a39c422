/*
 * Keeps the three torch holders and writes each change through to the game's stored arrays.
 * Construction loads the board, repairs one dead end and then works out whether the puzzle is
 * solved. Later changes go through setTorchState, which saves at once but leaves gameCompleted
 * alone, so the caller has to run checkGameCompleted afterwards.
 */
#include "app/scenes/game/level3/minigames/ModelTorch.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelTorch::ModelTorch(Game* owner) : game(owner) {
    state = common::StoredBoard::load(game->getArrState(C::ARR_STATE_TORCH), INITIAL_STATE, &ModelTorch::isValidState,
                                      "Level 3: the stored torches are broken, they start over");
    // The torches have no skip: an empty holder without the torch in hand could never be filled again.
    if (state[0] == EMPTY && !game->inventory->isInventoryItemExist(C::INVENTORY_TORCH)) {
        platform::Log::line("Level 3: the first holder is empty but no torch is carried, the torch goes back");
        // Only holder 0 changes, so progress on the others survives: {0, 2, 1} becomes {2, 2, 1}.
        state[0] = BURNING;
        store();
    }
    // Has to follow the repair: {0, 2, 2} with no torch carried has just become {2, 2, 2}, which
    // counts as solved.
    checkGameCompleted();
}

bool ModelTorch::isValidState(const std::vector<int>& stored) {
    // The size test comes first so that the indexing after it stays in range.
    return stored.size() == TORCHES_COUNT && (stored[0] == EMPTY || stored[0] == BURNING) &&
           (stored[1] == UNLIT || stored[1] == BURNING) && (stored[2] == UNLIT || stored[2] == BURNING);
}

void ModelTorch::checkGameCompleted() {
    gameCompleted = std::all_of(state.begin(), state.end(), [](int s) { return s == BURNING; });
}

int ModelTorch::getState(int torchIndex) const {
    return torchIndex >= 0 && torchIndex < TORCHES_COUNT ? state[static_cast<std::size_t>(torchIndex)] : UNLIT;
}

void ModelTorch::setTorchState(int torchIndex, int value) {
    if (torchIndex < 0 || torchIndex >= TORCHES_COUNT) {
        return;
    }
    state[static_cast<std::size_t>(torchIndex)] = value;
    store();
}

void ModelTorch::store() {
    game->setArrState(C::ARR_STATE_TORCH, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
