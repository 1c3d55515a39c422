/*
 * Restores the chest wheel's turn and its eight placed flags, and writes them back through two
 * separate paths. saveRotation stores the turn alone, while saveState stores the flags and the
 * win. A caller that sets a flag in state then needs saveState to store it and checkGameComplete
 * to detect the win, which saves again through setGameComplete.
 */
#include "app/scenes/game/level2/minigames/ModelBox1.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

using C = Level2Constants;

ModelBox1::ModelBox1(Game* owner) : ModelCompleted(owner, C::STATE_BOX1_COMPLETED) {
    const int storedRotation = game->getState(C::STATE_BOX1_WHEEL_ROTATION);
    wheelRotation = storedRotation;
    // 360 is accepted beside 0 because rounding can produce it: a stored 350 gives 350 / 45 =
    // 7.78, rounded to 8, so 360. A stored 100 gives 2.22, rounded to 2, so 90.
    if (storedRotation < 0 || storedRotation > 360 || storedRotation % ROTATION_STEP != 0) {
        const int turned = core::misc::Common::mod(storedRotation, 360);
        wheelRotation = static_cast<int>(std::lround(static_cast<double>(turned) / ROTATION_STEP)) * ROTATION_STEP;
        platform::Log::line("Box 1: stored wheel turn " + std::to_string(storedRotation) + " read as " +
                            std::to_string(wheelRotation));
        // The corrected turn goes into the slot only; no save is requested here.
        game->setState(C::STATE_BOX1_WHEEL_ROTATION, wheelRotation);
    }
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_BOX1);
    if (!stored || stored->empty()) {
        return;
    }
    if (stored->size() != PARTS_COUNT) {
        platform::Log::line("Box 1: stored parts have " + std::to_string(stored->size()) + " entries, not " +
                            std::to_string(PARTS_COUNT) + "; every part lies loose again");
        return;
    }
    for (int p = 0; p < PARTS_COUNT; ++p) {
        state[static_cast<std::size_t>(p)] = (*stored)[static_cast<std::size_t>(p)] == 1;
    }
    if (!gameCompleted && std::all_of(state.begin(), state.end(), [](bool placed) { return placed; })) {
        // No loose part is left to place: the wheel could never be finished.
        platform::Log::line("Box 1: every part is stored in the wheel but the box is not open; counted as open");
        gameCompleted = true;
    }
}

void ModelBox1::saveRotation() {
    game->setState(C::STATE_BOX1_WHEEL_ROTATION, wheelRotation);
    game->saveState(true);
}

void ModelBox1::saveState() {
    auto cells = std::make_shared<std::vector<int>>();
    for (bool placed : state) {
        cells->push_back(placed ? 1 : 0);
    }
    game->setArrState(C::ARR_STATE_BOX1, cells);
    game->setState(stateId, gameCompleted ? 1 : 0);
    game->saveState(true);
}

// Does nothing while at least one part is loose.
void ModelBox1::checkGameComplete() {
    if (std::all_of(state.begin(), state.end(), [](bool placed) { return placed; })) {
        setGameComplete();
    }
}

// gameCompleted must be set before saveState, which writes the slot from it. Filling state lets
// the same call serve a win by skipping, when parts may still be loose.
void ModelBox1::setGameComplete() {
    gameCompleted = true;
    state.fill(true);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
