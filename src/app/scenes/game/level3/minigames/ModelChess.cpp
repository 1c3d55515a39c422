/*
 * Holds the board as columns in memory and as one row-by-row list in the saved state. Loading
 * turns the list into field once isValidState accepts it, and saveState walks it back in the same
 * order. A move goes through swapCells, which stores the board but does not test for the goal;
 * that takes a separate call to checkGameComplete.
 */
#include "app/scenes/game/level3/minigames/ModelChess.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelChess::ModelChess(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_CHESS_COMPLETED) == 1;
    setCells(common::StoredBoard::load(game->getArrState(C::ARR_STATE_CHESS), INITIAL_STATE, &ModelChess::isValidState,
                                       "Level 3: the stored chess board cannot be played, it starts over"));
}

bool ModelChess::isValidState(const std::vector<int>& stored) {
    // Has to come first: it limits the values to 0..2, which the count below uses as indexes into
    // even.
    if (!common::StoredBoard::isRearrangement(stored, INITIAL_STATE, 0, 2)) {
        return false;
    }
    // Per kind: pieces on even squares, which the initial layout has three of.
    int even[3] = {0, 0, 0};
    // Cell i lies at x = i % 5, y = i / 5: cell 14 is (4, 2), and the sum 6 is even. Each outer
    // column has its even squares at y 0, 2 and 4, hence the three.
    for (int i = 0; i < CELLS; ++i) {
        if ((i % FIELD_WIDTH + i / FIELD_WIDTH) % 2 == 0) {
            ++even[stored[static_cast<std::size_t>(i)]];
        }
    }
    return even[1] == 3 && even[2] == 3;
}

void ModelChess::setCells(const std::array<int, CELLS>& cells) {
    common::StoredBoard::toField<FIELD_WIDTH, FIELD_HEIGHT>(cells, field);
}

int ModelChess::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        // The same answer as for an empty cell, so 0 alone does not tell a caller that a square
        // can be entered.
        return 0;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Both cells must lie on the board, differ from each other, and the target must be empty: a piece
// standing there would be overwritten.
void ModelChess::swapCells(core::misc::Vector2 fromCell, core::misc::Vector2 toCell) {
    const auto fx = static_cast<std::size_t>(fromCell.x);
    const auto fy = static_cast<std::size_t>(fromCell.y);
    const auto tx = static_cast<std::size_t>(toCell.x);
    const auto ty = static_cast<std::size_t>(toCell.y);
    field[tx][ty] = field[fx][fy];
    field[fx][fy] = 0;
    saveState();
}

void ModelChess::saveState() {
    auto cells = std::make_shared<std::vector<int>>();
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            cells->push_back(field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
        }
    }
    game->setArrState(C::ARR_STATE_CHESS, cells);
    game->setState(C::STATE_CHESS_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelChess::checkGameComplete() {
    for (int i = 0; i < CELLS; ++i) {
        if (cell(i % FIELD_WIDTH, i / FIELD_WIDTH) != TARGET_STATE[static_cast<std::size_t>(i)]) {
            return;
        }
    }
    setGameComplete();
}

void ModelChess::setGameComplete() {
    gameCompleted = true;
    setCells(TARGET_STATE);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
