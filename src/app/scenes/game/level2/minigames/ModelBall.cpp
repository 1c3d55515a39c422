/*
 * Restores the juggling game's nine stars from a stored array and records each new hit. The
 * constructor rebuilds starCatched and starsTotal together, and hitStar changes both together, so
 * starsTotal equals the number of false entries. The base constructor has already read
 * gameCompleted when the stars are loaded.
 */
#include "app/scenes/game/level2/minigames/ModelBall.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

using C = Level2Constants;

ModelBall::ModelBall(Game* owner) : ModelCompleted(owner, C::STATE_BALL_COMPLETED) {
    // With no stored array the defaults stand: no star caught, starsTotal at 9.
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_BALL_STARS);
    if (!stored || stored->empty()) {
        return;
    }
    if (stored->size() != STARS_TOTAL) {
        platform::Log::line("Ball: stored stars have " + std::to_string(stored->size()) + " entries, not " +
                            std::to_string(STARS_TOTAL) + "; every star is shown again");
        return;
    }
    starsTotal = 0;
    for (int i = 0; i < STARS_TOTAL; ++i) {
        // Only a cell of exactly 1 counts as caught. With 1s in cells 0 and 4, starsTotal ends at
        // 7.
        starCatched[static_cast<std::size_t>(i)] = (*stored)[static_cast<std::size_t>(i)] == 1;
        starsTotal += starCatched[static_cast<std::size_t>(i)] ? 0 : 1;
    }
    if (starsTotal == 0 && !gameCompleted) {
        // No star is left to touch: the game could never be won.
        platform::Log::line("Ball: every star is stored collected but the game is not; counted as won");
        gameCompleted = true;
    }
}

// A repeated or out-of-range index returns before anything is counted or saved.
void ModelBall::hitStar(int index) {
    if (index < 0 || index >= STARS_TOTAL || starCatched[static_cast<std::size_t>(index)]) {
        return;
    }
    starsTotal -= 1;
    starCatched[static_cast<std::size_t>(index)] = true;
    auto cells = std::make_shared<std::vector<int>>();
    for (bool caught : starCatched) {
        cells->push_back(caught ? 1 : 0);
    }
    game->setArrState(C::ARR_STATE_BALL_STARS, cells);
    // The win goes into its slot before the single save below, so the last star and the win are
    // stored together.
    if (starsTotal == 0) {
        gameCompleted = true;
        game->setState(stateId, 1);
    }
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
