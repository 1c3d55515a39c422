/*
 * Moves the mine's turn, buttons and done flag between the game's state and memory. The
 * constructor reads all three, checkGameComplete derives the flag from the buttons, and saveState
 * writes them together, so after a button changes the check must come before the save.
 */
#include "app/scenes/game/level6/minigames/ModelMine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

ModelMine::ModelMine(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_MINE_EXPLODED) == 1;
    rotation = static_cast<float>(core::misc::Common::mod(game->getState(C::STATE_MINE_ROTATION), 360));
    const auto stored = game->getArrState(C::ARR_STATE_MINE);
    // An absent or empty array is a normal first start and is not logged. A wrong count, or a
    // value other than 0 and 1, drops the whole array and leaves the declared zeros.
    if (stored && !stored->empty()) {
        const bool valid = stored->size() == BUTTONS_COUNT &&
                           std::all_of(stored->begin(), stored->end(), [](int v) { return v == 0 || v == 1; });
        if (valid) {
            std::copy(stored->begin(), stored->end(), buttonStates.begin());
        } else {
            platform::Log::line("Sea mine: the stored buttons are not valid, all of them are up again");
        }
    }
}

void ModelMine::checkGameComplete() {
    gameCompleted = std::all_of(buttonStates.begin(), buttonStates.end(), [](int v) { return v != 0; });
}

void ModelMine::saveState() {
    game->setState(C::STATE_MINE_EXPLODED, gameCompleted ? 1 : 0);
    game->setArrState(C::ARR_STATE_MINE, std::make_shared<std::vector<int>>(buttonStates.begin(), buttonStates.end()));
    // The fraction is dropped: a turn of 123.7 is stored as 123.
    game->setState(C::STATE_MINE_ROTATION, static_cast<int>(std::trunc(rotation)));
    game->saveState(true);
}

void ModelMine::setGameComplete() {
    gameCompleted = true;
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
