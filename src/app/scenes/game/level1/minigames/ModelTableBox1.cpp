/*
 * Keeps the board of balls and its solved flag, loaded from the game's state and stored again
 * after each swap. A move is swapCells followed by checkGameComplete, which compares the board
 * with the target and, on a match, goes on to setGameComplete. saveState writes board and flag
 * together, so both must be up to date before it is called.
 */
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"

#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/common/StoredBoard.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::misc::Vector2;
using C = Level1Constants;
using ::com::velk::quillmoor::scenes::game::common::StoredBoard;

ModelTableBox1::ModelTableBox1(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_TABLE_BOX1_COMPLETED) == 1;
    setField(common::StoredBoard::load(game->getArrState(C::ARR_STATE_TABLE_BOX1), INITIAL_STATE, &ModelTableBox1::isValidBoard,
                               "Table box 1: stored board is not valid, starting from the initial layout"));
}

bool ModelTableBox1::isValidBoard(const std::vector<int>& cells) {
    // Moves only swap balls, so a playable board holds the same balls as the initial one.
    return common::StoredBoard::isRearrangement(cells, INITIAL_STATE, 0, 4);
}

void ModelTableBox1::setField(const std::array<int, CELLS>& cells) {
    common::StoredBoard::toField(cells, field);
}

// Also turns away the (-1, 0) that getEmptyCellPosition returns when no cell is empty.
bool ModelTableBox1::inField(Vector2 cell) {
    return cell.x >= 0.0f && cell.x < static_cast<float>(FIELD_WIDTH) && cell.y >= 0.0f &&
           cell.y < static_cast<float>(FIELD_HEIGHT);
}

Vector2 ModelTableBox1::getEmptyCellPosition() const {
    for (int x = 0; x < FIELD_WIDTH; ++x) {
        for (int y = 0; y < FIELD_HEIGHT; ++y) {
            if (cell(x, y) == 0) {
                return {static_cast<float>(x), static_cast<float>(y)};
            }
        }
    }
    return {-1.0f, 0.0f};
}

// Only the range is checked: the caller must pass an empty cell and a different, neighbouring one,
// since the first is overwritten and the second cleared.
void ModelTableBox1::swapCells(Vector2 emptyCell, Vector2 swapCell) {
    if (!inField(emptyCell) || !inField(swapCell)) {
        return;
    }
    int& to = field[static_cast<std::size_t>(emptyCell.x)][static_cast<std::size_t>(emptyCell.y)];
    int& from = field[static_cast<std::size_t>(swapCell.x)][static_cast<std::size_t>(swapCell.y)];
    to = from;
    from = 0;
    // The flag is stored as it stands, so a winning move is saved here as unsolved and again by
    // setGameComplete as solved.
    saveState();
}

void ModelTableBox1::saveState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS));
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_TABLE_BOX1, cells);
    game->setState(C::STATE_TABLE_BOX1_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelTableBox1::checkGameComplete() {
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            // Every cell has to match, the empty one included; the target is a flat list, row by
            // row.
            if (cell(x, y) != TARGET_STATE[static_cast<std::size_t>(y * FIELD_WIDTH + x)]) {
                return;
            }
        }
    }
    setGameComplete();
}

void ModelTableBox1::setGameComplete() {
    // Set before saveState, which stores the flag. Called directly, this jumps from any layout to
    // the solved one; after checkGameComplete the board already matches.
    gameCompleted = true;
    setField(TARGET_STATE);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
