/*
 * Keeps the balls of two wheels in one list, the outer wheel's slots first, and exchanges the two
 * that stand at the top. A rotation moves no entry in the list; topOuterSlot and topInnerSlot work
 * out which slots it has brought to the top. Balls and rotations are stored apart, by saveState
 * and saveRotation, and a swap stores only the balls and the completed flag.
 */
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"

#include <memory>
#include <utility>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;
using core::misc::Common;

ModelTableBox2::ModelTableBox2(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_TABLE_BOX2_COMPLETED) == 1;
    wheelRotation = {game->getState(C::STATE_TABLE_BOX2_WHEEL1_ROTATION),
                     game->getState(C::STATE_TABLE_BOX2_WHEEL2_ROTATION)};
    const int steps[2] = {WHEEL1_STEP, WHEEL2_STEP};
    for (std::size_t w = 0; w < 2; ++w) {
        const int r = wheelRotation[w];
        // One bad angle resets both wheels. The balls are kept by slot and checked on their own
        // below, so they survive this reset.
        if (r < 0 || r > 360 || r % steps[w] != 0) {
            platform::Log::line("Level 3: a stored wheel of table box 2 stands between its steps, it starts at the top");
            wheelRotation = {0, 0};
            break;
        }
    }
    state = common::StoredBoard::load(game->getArrState(C::ARR_STATE_TABLE_BOX2), INITIAL_STATE,
                                      &ModelTableBox2::isValidState,
                                      "Level 3: the stored balls of table box 2 cannot be played, they start over");
}

bool ModelTableBox2::isValidState(const std::vector<int>& stored) {
    return common::StoredBoard::isRearrangement(stored, INITIAL_STATE, 0, 2);
}

int ModelTableBox2::topOuterSlot() const {
    // Multiplied before dividing, as a rotation below 360 divided by 360 would give 0. A growing
    // rotation brings lower slots to the top, wrapping round, and 360 gives slot 0 just as 0 does.
    return Common::mod(-(wheelRotation[0] * WHEEL1_BALLS) / 360, WHEEL1_BALLS);
}

int ModelTableBox2::topInnerSlot() const {
    // At rotation 0 the offset 2 puts the inner wheel's slot 2, counted from 0, at the top.
    return WHEEL1_BALLS + Common::mod(2 - (wheelRotation[1] * WHEEL2_BALLS) / 360, WHEEL2_BALLS);
}

// wheelRotation must already hold the end of the turn, or other balls are exchanged. The goal is
// not tested here.
void ModelTableBox2::swapBalls() {
    std::swap(state[static_cast<std::size_t>(topOuterSlot())], state[static_cast<std::size_t>(topInnerSlot())]);
    saveState();
}

void ModelTableBox2::saveState() {
    game->setArrState(C::ARR_STATE_TABLE_BOX2, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->setState(C::STATE_TABLE_BOX2_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelTableBox2::saveRotation() {
    game->setState(C::STATE_TABLE_BOX2_WHEEL1_ROTATION, wheelRotation[0]);
    game->setState(C::STATE_TABLE_BOX2_WHEEL2_ROTATION, wheelRotation[1]);
    game->saveState(true);
}

void ModelTableBox2::checkGameComplete() {
    // Compared slot by slot, so the rotations play no part in solving the box.
    if (state == TARGET_STATE) {
        setGameComplete();
    }
}

void ModelTableBox2::setGameComplete() {
    gameCompleted = true;
    state = TARGET_STATE;
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
