/*
 * Keeps a board of sliding blocks in memory and writes it to the game's state after every move.
 * The stored form is a flat list, row by row, while field is indexed by column first; setField and
 * saveState convert between them. The solved flag has a state slot of its own. moveBlock does not
 * look for a win, so checkGameComplete has to be called after it.
 */
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"


#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/common/StoredBoard.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using C = Level1Constants;
using ::com::velk::quillmoor::scenes::game::common::StoredBoard;

ModelMirrorBox::ModelMirrorBox(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_MIRROR_BOX_COMPLETED) == 1;
    setField(common::StoredBoard::load(game->getArrState(C::ARR_STATE_MIRROR_BOX), INITIAL_STATE, &ModelMirrorBox::isValidBoard,
                               "Mirror box: stored board is not valid, starting from the initial layout"));
}

bool ModelMirrorBox::isValidBoard(const std::vector<int>& cells) {
    // Moves only shift blocks between cells of the cross, so the holes stay put and the blocks are
    // the initial ones.
    return common::StoredBoard::isRearrangement(cells, INITIAL_STATE, -1, 5, -1);
}

void ModelMirrorBox::setField(const std::array<int, CELLS>& cells) {
    common::StoredBoard::toField(cells, field);
}

int ModelMirrorBox::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        // Outside the board reads like a hole, so moveBlock needs no edge test of its own for the
        // block it moves.
        return -1;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool ModelMirrorBox::isCellEmpty(int x, int y) const {
    return x >= 0 && x < FIELD_WIDTH && y >= 0 && y < FIELD_HEIGHT && cell(x, y) == 0;
}

void ModelMirrorBox::moveBlock(int x, int y, int dirX, int dirY) {
    // Only a block into a free cell: anything else would break the board.
    if (cell(x, y) <= 0 || !isCellEmpty(x + dirX, y + dirY)) {
        return;
    }
    // The copy must come before the clearing, or the block would be lost.
    field[static_cast<std::size_t>(x + dirX)][static_cast<std::size_t>(y + dirY)] = cell(x, y);
    field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 0;
    saveState();
}

void ModelMirrorBox::saveState() {
    // Cell (2, 4) goes to index 4 * 5 + 2 = 22, the order of INITIAL_STATE.
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS));
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_MIRROR_BOX, cells);
    game->saveState(true);
}

void ModelMirrorBox::checkGameComplete() {
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            const int target = TARGET_STATE[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
            // Plain blocks are interchangeable, so holes, free cells and plain blocks are passed
            // over; cell (2, 0), for one, must hold 5.
            if (target > 1 && cell(x, y) != target) {
                return;
            }
        }
    }
    gameCompleted = true;
    game->setState(C::STATE_MIRROR_BOX_COMPLETED, 1);
    game->saveState(true);
}

void ModelMirrorBox::setGameComplete() {
    gameCompleted = true;
    // The field is replaced first because saveState writes whatever it holds.
    setField(TARGET_STATE);
    saveState();
    game->setState(C::STATE_MIRROR_BOX_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
