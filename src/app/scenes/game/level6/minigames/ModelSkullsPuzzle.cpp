/*
 * Holds the puzzle's layout in a field indexed by column and then row, while the stored board and
 * the targets are flat lists. The constructor loads the layout or falls back to the initial one,
 * and swapCells changes and saves it. A swap does not test for the win, so checkGameComplete has
 * to be called separately after it.
 */
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;
using game::common::StoredBoard;

ModelSkullsPuzzle::ModelSkullsPuzzle(Game* owner) : game(owner) {
    // Must be read before the saveState below, which writes this flag back: a later read would
    // find the default false and lose a stored win.
    gameCompleted = game->getState(C::STATE_SKULLS_PUZZLE_COMPLETED) == 1;
    const auto& stored = game->getArrState(C::ARR_STATE_SKULLS_PUZZLE);
    const bool usable = stored && !stored->empty() && isValidBoard(*stored);
    StoredBoard::toField(StoredBoard::load(stored, INITIAL_STATE, &ModelSkullsPuzzle::isValidBoard,
                                           "Skulls puzzle: the stored board is not valid, starting from the "
                                           "initial layout"),
                         field);
    if (!usable) {
        // Never stored, or not playable: the layout shown is written at once.
        saveState();
    }
}

bool ModelSkullsPuzzle::isValidBoard(const std::vector<int>& cells) {
    // Swaps only rearrange the twelve pieces.
    return StoredBoard::isRearrangement(cells, INITIAL_STATE, 0, CELLS - 1);
}

int ModelSkullsPuzzle::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        return -1;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void ModelSkullsPuzzle::saveState() {
    game->setArrState(C::ARR_STATE_SKULLS_PUZZLE, StoredBoard::toCells(field));
    game->setState(C::STATE_SKULLS_PUZZLE_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelSkullsPuzzle::swapCells(int x, int y, int newX, int newY) {
    // cell gives -1 off the field and pieces start at 0, so this is the bounds check for both
    // cells.
    if (cell(x, y) < 0 || cell(newX, newY) < 0) {
        return;
    }
    std::swap(field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
              field[static_cast<std::size_t>(newX)][static_cast<std::size_t>(newY)]);
    saveState();
}

void ModelSkullsPuzzle::checkGameComplete() {
    for (int b = 0; b < BLOCKS; ++b) {
        bool blockPasses = false;
        for (const auto& skull : TARGET_STATES) {
            bool all = true;
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < 2; ++col) {
                    // Block b covers columns 2b and 2b + 1. For block 2, the lower right piece is
                    // cell(5, 1), compared with entry 3 of the skull.
                    all = all && cell(2 * b + col, row) == skull[static_cast<std::size_t>(2 * row + col)];
                }
            }
            blockPasses = blockPasses || all;
        }
        if (!blockPasses) {
            // One failing block ends the check without touching gameCompleted, so a win already
            // recorded stays.
            return;
        }
    }
    gameCompleted = true;
    saveState();
}

void ModelSkullsPuzzle::setGameComplete() {
    for (int k = 0; k < BLOCKS; ++k) {
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                // Block 1, row 1, column 0 sets field[2][1] to 6. The finished rows read 0 1 4 5 8
                // 9 and 2 3 6 7 10 11, still a rearrangement that isValidBoard accepts on the next
                // load.
                field[static_cast<std::size_t>(2 * k + col)][static_cast<std::size_t>(row)] =
                    TARGET_STATES[static_cast<std::size_t>(k)][static_cast<std::size_t>(2 * row + col)];
            }
        }
    }
    gameCompleted = true;
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
