/*
 * Holds the bead rows, compares them with the code and stores them. Checking only sets
 * gameCompleted, so a caller that changes state must call saveState() itself to keep the result.
 */
#include "app/scenes/game/level3/minigames/ModelAbacus.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelAbacus::ModelAbacus(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_ABACUS_COMPLETED) == 1;
    state = common::StoredBoard::load(game->getArrState(C::ARR_STATE_ABACUS), std::array<int, ROWS_COUNT>{},
                                      &ModelAbacus::isValidState,
                                      "Level 3: the stored abacus is broken, its beads start over");
}

bool ModelAbacus::isValidState(const std::vector<int>& stored) {
    return stored.size() == ROWS_COUNT &&
           std::all_of(stored.begin(), stored.end(), [](int v) { return v >= 0 && v <= MAX_STATE; });
}

// For state 4, bead 7 gives 3 < 4 and is pushed, while bead 6 gives 4 < 4 and is not, so beads 7
// to 9 count 3.
bool ModelAbacus::isPushed(int row, int bead) const {
    return BEADS_COUNT - bead < state[static_cast<std::size_t>(row)];
}

void ModelAbacus::checkGameCompleted() {
    gameCompleted = true;
    for (std::size_t i = 0; i < ROWS_COUNT; ++i) {
        // State 0 compares as -1, so a row in state 0 never matches, even for a digit 0, which
        // needs state 1.
        gameCompleted = gameCompleted && state[i] - 1 == C::ABACUS_CODE_ARR[i];
    }
}

void ModelAbacus::saveState() {
    game->setArrState(C::ARR_STATE_ABACUS, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->setState(C::STATE_ABACUS_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelAbacus::setGameComplete() {
    gameCompleted = true;
    for (std::size_t i = 0; i < ROWS_COUNT; ++i) {
        // The inverse of the check above: digit 3 is stored as state 4.
        state[i] = C::ABACUS_CODE_ARR[i] + 1;
    }
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
