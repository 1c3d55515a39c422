/*
 * Holds the numbers of a ten-brick pyramid, loads and saves them through the game state, and
 * detects when they match the target. The constructor restores a stored board if isValid accepts
 * it. swapBrick then changes one number at a time, checks for completion and saves.
 */
#include "app/scenes/game/level5/minigames/ModelBricks.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

// Each brick's list holds its permitted numbers in the order they are stepped through, beginning
// with the starting one. A list of one makes the brick fixed.
const std::array<std::vector<int>, ModelBricks::BRICKS_COUNT> ModelBricks::INITIAL_STATE = {{
    {20}, {12}, {3, 10, 5, 8}, {1, 2, 7, 6}, {5}, {4, 3, 8, 7}, {3, 2, 4, 5}, {3}, {1, 5, 2, 3}, {1},
}};

ModelBricks::ModelBricks(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BRICKS_COMPLETED) == 1;
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_BRICKS);
    // The check must come before the copy, which reads BRICKS_COUNT values without looking at the
    // stored size.
    if (stored && !stored->empty() && isValid(*stored)) {
        std::copy_n(stored->begin(), BRICKS_COUNT, state.begin());
    } else {
        if (stored && !stored->empty()) {
            platform::Log::line("Level 5: the stored number pyramid was broken, it starts again");
        }
        // A solved pyramid stays solved whatever happened to its board.
        state = gameCompleted ? TARGET_STATE : startValues();
    }
}

ModelBricks::Values ModelBricks::startValues() {
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = INITIAL_STATE[i].front();
    }
    return values;
}

// A number must occur in its own brick's list: 10 is accepted for brick 2 but not for brick 3.
bool ModelBricks::isValid(const std::vector<int>& values) {
    if (values.size() != static_cast<std::size_t>(BRICKS_COUNT)) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& list = INITIAL_STATE[i];
        if (std::find(list.begin(), list.end(), values[i]) == list.end()) {
            return false;
        }
    }
    return true;
}

bool ModelBricks::isSelectable(int brickId) const {
    return brickId >= 0 && brickId < BRICKS_COUNT && INITIAL_STATE[static_cast<std::size_t>(brickId)].size() > 1;
}

void ModelBricks::swapBrick(int brickId) {
    if (!isSelectable(brickId)) {
        return;
    }
    const auto& list = INITIAL_STATE[static_cast<std::size_t>(brickId)];
    int& value = state[static_cast<std::size_t>(brickId)];
    const auto at = std::find(list.begin(), list.end(), value);
    // Wraps round at the end: brick 2 goes 3, 10, 5, 8 and back to 3.
    value = (at == list.end() || at + 1 == list.end()) ? list.front() : *(at + 1);
    checkGameComplete();
    saveState();
}

// Only ever sets the flag, so changing a brick after the solution does not undo completion.
void ModelBricks::checkGameComplete() {
    if (!gameCompleted && state == TARGET_STATE) {
        gameCompleted = true;
        saveState();
    }
}

void ModelBricks::saveState() {
    game->setArrState(C::ARR_STATE_BRICKS, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->setState(C::STATE_BRICKS_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

// Completes the puzzle without play, setting the board too so that the stored numbers and flag
// agree.
void ModelBricks::setGameComplete() {
    gameCompleted = true;
    state = TARGET_STATE;
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
