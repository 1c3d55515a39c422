/*
 * Keeps the two bars and the wheel's angle, fills the bars through changeProgress() and drains
 * them through update(). decTime links the two: it counts the frames left before the next drain,
 * and 0 means that no drain is pending. Completion is not stored but worked out from the bars, so
 * both at 50 in the stored state are enough to restore it.
 */
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

ModelTrapSwitch::ModelTrapSwitch(Game* owner) : game(owner) {
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS);
    if (stored && !stored->empty()) {
        if (stored->size() != progress.size()) {
            platform::Log::line("Trap switch: the stored bars have " + std::to_string(stored->size()) +
                                " values; starting empty");
        } else {
            for (std::size_t i = 0; i < progress.size(); ++i) {
                // Clamping keeps a stored value above 50 from missing the exact comparison in
                // checkGameComplete().
                progress[i] = std::clamp((*stored)[i], 0, MAX_PROGRESS);
            }
            if (progress[0] != (*stored)[0] || progress[1] != (*stored)[1]) {
                platform::Log::line("Trap switch: stored bars out of range, kept within 0.." +
                                    std::to_string(MAX_PROGRESS));
            }
        }
    }
    rotation = game->getState(C::STATE_TRAP_SWITCH_ROTATION);
    storedProgress = progress;
    storedRotation = rotation;
    checkGameComplete();
    if (!gameCompleted && (progress[0] > 0 || progress[1] > 0)) {
        decTime = ENTRY_DRAIN_DELAY;
    }
}

void ModelTrapSwitch::checkGameComplete() {
    gameCompleted = progress[0] == MAX_PROGRESS && progress[1] == progress[0];
}

// Only the upper end is limited, so val must not be negative. A val of 0 still restarts the delay,
// which holds the drain off while the wheel is held.
void ModelTrapSwitch::changeProgress(int id, int val) {
    if (id < 0 || id >= BARS_COUNT) {
        return;
    }
    int& bar = progress[static_cast<std::size_t>(id)];
    bar = std::min(bar + val, MAX_PROGRESS);
    decTime = DRAIN_DELAY;
    checkGameComplete();
    if (progress == storedProgress && rotation == storedRotation) {
        return;
    }
    platform::Log::line("Trap switch: bar " + std::to_string(id) + " at " + std::to_string(bar));
    saveGameState();
}

void ModelTrapSwitch::saveGameState() {
    game->setState(C::STATE_TRAP_SWITCH_ROTATION, rotation);
    game->setArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS,
                      std::make_shared<std::vector<int>>(std::vector<int>{progress[0], progress[1]}));
    // These copies are what changeProgress() compares against to decide whether to store.
    storedProgress = progress;
    storedRotation = rotation;
    game->saveState(true);
}

// After a change the 30th call takes the first point from each bar, and every later call takes one
// more, so a bar at 10 is empty after 39 calls. The drained values are not stored here; the next
// changeProgress() sees the difference and stores them.
void ModelTrapSwitch::update() {
    if (gameCompleted || decTime == 0) {
        return;
    }
    decTime -= 1;
    if (decTime > 0) {
        return;
    }
    for (int& bar : progress) {
        bar = bar > 0 ? bar - 1 : bar;
    }
    // Empty bars have nothing left to drain.
    decTime = progress[0] > 0 || progress[1] > 0 ? 1 : 0;
}

void ModelTrapSwitch::setGameComplete() {
    progress = {MAX_PROGRESS, MAX_PROGRESS};
    gameCompleted = true;
    saveGameState();
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
