/*
 * Compares a finished stroke's step numbers with the pattern, and marks the puzzle solved in
 * memory and in the game's state.
 */
#include "app/scenes/game/level6/minigames/ModelLines.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

ModelLines::ModelLines(Game* owner) : game(owner) {
    gameCompleted = game->getState(Level6Constants::STATE_LINES_COMPLETED) == 1;
}

bool ModelLines::isPattern(const std::array<int, DOTS>& steps) {
    // Starting from the other end turns step s into 10 - s, so 1, 8, 9 become 9, 2, 1.
    return steps == TARGET_STATE || steps == TARGET_REVERS_STATE;
}

void ModelLines::setGameComplete() {
    gameCompleted = true;
    game->setState(Level6Constants::STATE_LINES_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
