/*
 * Models two wheels whose balls keep their entries in state while the rotations decide which entry
 * stands at which screen place. The two shared places exist in both halves, so after a turn one
 * half must be copied over the other before the layout is compared. The caller therefore updates
 * wheelRotation first, then calls processRotation, and then checkGameComplete, which the turn does
 * not call itself.
 */
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;
using core::misc::Common;

ModelTableBox1::ModelTableBox1(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_TABLE_BOX1_COMPLETED) == 1;
    wheelRotation = {game->getState(C::STATE_TABLE_BOX1_WHEEL1_ROTATION),
                     game->getState(C::STATE_TABLE_BOX1_WHEEL2_ROTATION)};
    const auto stored = game->getArrState(C::ARR_STATE_TABLE_BOX1);
    const std::vector<int> cells = stored && !stored->empty()
                                       ? *stored
                                       : std::vector<int>(INITIAL_STATE.begin(), INITIAL_STATE.end());
    // Balls and rotations are judged together, since the rotations decide which entries are
    // shared; if either is bad, both start over.
    if (isValidLayout(cells, wheelRotation[0], wheelRotation[1])) {
        std::copy_n(cells.begin(), BALLS, state.begin());
    } else {
        platform::Log::line("Level 3: the stored wheels of table box 1 cannot be played, they start over");
        wheelRotation = {0, 0};
        state = INITIAL_STATE;
        // A solved box stays solved: the target is written over the fresh layout at rotation 0 and
        // saved.
        if (gameCompleted) {
            setGameComplete();
        }
    }
    // A layout stored as it is wanted but not yet tested (the box was closed straight after the turn).
    if (!gameCompleted) {
        checkGameComplete();
    }
}

// At 0 the shared entries are 2 and 3, at 90 they are 1 and 2, and 360 gives the same as 0.
int ModelTableBox1::leftShared(int f, int r0) {
    return Common::mod(f - r0 / 90 + 2, 4);
}

// Counts the other way from the left wheel: entries 4 and 5 at 0, 5 and 6 at 90, 7 and 4 at 270.
int ModelTableBox1::rightShared(int f, int r1) {
    return 4 + Common::mod(r1 / 90 + f, 4);
}

bool ModelTableBox1::isValidLayout(const std::vector<int>& stored, int r0, int r1) {
    if (stored.size() != BALLS) {
        return false;
    }
    for (int r : {r0, r1}) {
        if (r < 0 || r > 360 || r % 90 != 0) {
            return false;
        }
    }
    // The colours become indexes into seen further down, so they must be in range before that
    // loop.
    for (int v : stored) {
        if (v < 0 || v >= COLOURS) {
            return false;
        }
    }
    std::array<bool, COLOURS> seen{};
    for (int f = 0; f < 2; ++f) {
        if (stored[static_cast<std::size_t>(leftShared(f, r0))] != stored[static_cast<std::size_t>(rightShared(f, r1))]) {
            return false;
        }
    }
    // The six places: all four of the left wheel and the right wheel's two outer ones.
    for (int i = 0; i < BALLS; ++i) {
        // These repeat balls already counted in the left wheel. Six entries without a repeat among
        // six colours mean that each colour occurs exactly once.
        if (i == rightShared(0, r1) || i == rightShared(1, r1)) {
            continue;
        }
        auto& colour = seen[static_cast<std::size_t>(stored[static_cast<std::size_t>(i)])];
        if (colour) {
            return false;
        }
        colour = true;
    }
    return true;
}

// With both wheels at 0 the entry equals the place. With the left wheel at 90, place 2 is entry 1,
// the same as leftShared(0, 90).
int ModelTableBox1::placeEntry(int i) const {
    return i < 4 ? Common::mod(-wheelRotation[0] / 90 + i, 4) : 4 + Common::mod(i - 4 + wheelRotation[1] / 90, 4);
}

void ModelTableBox1::processRotation(int activeWheel) {
    game->setState(C::STATE_TABLE_BOX1_WHEEL1_ROTATION, wheelRotation[0]);
    game->setState(C::STATE_TABLE_BOX1_WHEEL2_ROTATION, wheelRotation[1]);
    for (int f = 0; f < 2; ++f) {
        auto& left = state[static_cast<std::size_t>(leftShared(f, wheelRotation[0]))];
        auto& right = state[static_cast<std::size_t>(rightShared(f, wheelRotation[1]))];
        // The turned wheel's balls win. From the initial state with the right wheel turned to 90,
        // entries 5 and 6 (colours 0 and 4) are shared now and go into entries 2 and 3 of the left
        // wheel.
        if (activeWheel == 1) {
            left = right;
        } else {
            right = left;
        }
    }
    saveState();
}

void ModelTableBox1::saveState() {
    game->setArrState(C::ARR_STATE_TABLE_BOX1, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    // The rotations go with the balls: the shared places are read at them.
    game->setState(C::STATE_TABLE_BOX1_WHEEL1_ROTATION, wheelRotation[0]);
    game->setState(C::STATE_TABLE_BOX1_WHEEL2_ROTATION, wheelRotation[1]);
    game->setState(C::STATE_TABLE_BOX1_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelTableBox1::checkGameComplete() {
    // Compared by screen place, not by entry, so the wheels may stand at any quarter turn.
    for (int i = 0; i < BALLS; ++i) {
        if (state[static_cast<std::size_t>(placeEntry(i))] != TARGET_STATE[static_cast<std::size_t>(i)]) {
            return;
        }
    }
    setGameComplete();
}

void ModelTableBox1::setGameComplete() {
    gameCompleted = true;
    // The target holds 1 and 4 both at places 2 and 3 and at places 4 and 5, so the two halves
    // agree in the shared places.
    for (int i = 0; i < BALLS; ++i) {
        state[static_cast<std::size_t>(placeEntry(i))] = TARGET_STATE[static_cast<std::size_t>(i)];
    }
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
