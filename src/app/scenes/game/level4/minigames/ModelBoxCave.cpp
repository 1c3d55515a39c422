/*
 * Keeps the sliding-block board, its rules for moving and its solved flag. The constructor loads
 * the stored board through a validity check, with the initial layout as the fallback. Each
 * accepted move is written back at once, but moveBlock does not look for a win, so the caller has
 * to call checkGameComplete afterwards. Stored boards are flat and row by row, while field is
 * indexed by column first.
 */
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level4/Level4Constants.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

ModelBoxCave::ModelBoxCave(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BOXCAVE_COMPLETED) == 1;
    common::StoredBoard::toField(
        common::StoredBoard::load(game->getArrState(C::ARR_STATE_BOXCAVE), INITIAL_STATE, &ModelBoxCave::isValidBoard,
                                  "Cave box: stored board is not valid, starting from the initial layout"),
        field);
}

bool ModelBoxCave::isValidBoard(const std::vector<int>& cells) {
    return common::StoredBoard::isRearrangement(cells, INITIAL_STATE, ROCK, 4, ROCK);
}

// Answering ROCK off the board lets moveBlock refuse such a source without a bounds test of its
// own.
int ModelBoxCave::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        return ROCK;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool ModelBoxCave::isCellEmpty(int x, int y) const {
    return x >= 0 && x < FIELD_WIDTH && y >= 0 && y < FIELD_HEIGHT && cell(x, y) == EMPTY;
}

void ModelBoxCave::moveBlock(int x, int y, int dirX, int dirY) {
    // Only a block into a free cell: anything else would break the board.
    if (cell(x, y) <= EMPTY || !isCellEmpty(x + dirX, y + dirY)) {
        return;
    }
    field[static_cast<std::size_t>(x + dirX)][static_cast<std::size_t>(y + dirY)] = cell(x, y);
    field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = EMPTY;
    saveState();
}

void ModelBoxCave::saveState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS));
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_BOXCAVE, cells);
    game->saveState(true);
}

void ModelBoxCave::checkGameComplete() {
    for (int i = 0; i < CELLS; ++i) {
        const int goal = GOAL_STATE[static_cast<std::size_t>(i)];
        // Just the goals 2 to 4 count. Index 12, for example, is cell (0, 3) and must hold block
        // 3.
        if (goal > 1 && cell(i % FIELD_WIDTH, i / FIELD_WIDTH) != goal) {
            return;
        }
    }
    gameCompleted = true;
    game->setState(C::STATE_BOXCAVE_COMPLETED, 1);
    game->saveState(true);
}

void ModelBoxCave::setGameComplete() {
    if (gameCompleted) {
        return;
    }
    gameCompleted = true;
    // Shown, not stored: a reload shows the board as it was before the skip.
    common::StoredBoard::toField(SKIP_STATE, field);
    game->setState(C::STATE_BOXCAVE_COMPLETED, 1);
    // This is the game's save, not the model's own saveState, which would write the skip layout
    // into the stored board.
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
