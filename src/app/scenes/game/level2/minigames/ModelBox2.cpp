/*
 * Keeps the second chest's grid of balls as field[x][y] in memory and as a row-by-row array in
 * storage. The constructor fills the field from the stored cells, swapCells turns one block and
 * saves, and checkGameComplete compares the result with TARGET_STATE. A turn does not test for the
 * win itself, so the caller has to follow it with checkGameComplete.
 */
#include "app/scenes/game/level2/minigames/ModelBox2.h"

#include <memory>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level2/Level2Constants.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

using C = Level2Constants;
using ::com::velk::quillmoor::scenes::game::common::StoredBoard;

ModelBox2::ModelBox2(Game* owner) : ModelCompleted(owner, C::STATE_BOX2_COMPLETED) {
    const auto cells = StoredBoard::load(game->getArrState(C::ARR_STATE_BOX2), INITIAL_STATE, &isPlayable,
                                         "Box 2: the stored balls are not the chest's sixteen; it starts over");
    StoredBoard::toField<FIELD_WIDTH, FIELD_HEIGHT>(cells, field);
}

bool ModelBox2::isPlayable(const std::vector<int>& cells) {
    return StoredBoard::isRearrangement(cells, INITIAL_STATE, 1, COLOURS);
}

void ModelBox2::swapCells(int swapX, int swapY) {
    // The corner's coordinates run from 0 to 2, as the block also needs the next column and row.
    if (swapX < 0 || swapY < 0 || swapX + 1 >= FIELD_WIDTH || swapY + 1 >= FIELD_HEIGHT) {
        return;
    }
    const auto x = static_cast<std::size_t>(swapX);
    const auto y = static_cast<std::size_t>(swapY);
    // The top-left ball is kept aside because the next line overwrites it. With corner (1, 0) on
    // the initial layout, the rows 1 2 / 4 3 become 4 1 / 3 2.
    const int topLeft = field[x][y];
    field[x][y] = field[x][y + 1];
    field[x][y + 1] = field[x + 1][y + 1];
    field[x + 1][y + 1] = field[x + 1][y];
    field[x + 1][y] = topLeft;
    saveState();
}

void ModelBox2::saveState() {
    // Column 1 of row 2 lands at index 2 * 4 + 1 = 9.
    auto cells = std::make_shared<std::vector<int>>(FIELD_WIDTH * FIELD_HEIGHT, 0);
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] =
                field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        }
    }
    game->setArrState(C::ARR_STATE_BOX2, cells);
    game->setState(stateId, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelBox2::checkGameComplete() {
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            if (field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] !=
                TARGET_STATE[static_cast<std::size_t>(y * FIELD_WIDTH + x)]) {
                return;
            }
        }
    }
    setGameComplete();
}

// After a win by play the field already matches; after a skip this replaces the balls. The flag
// comes first because saveState stores it.
void ModelBox2::setGameComplete() {
    gameCompleted = true;
    StoredBoard::toField<FIELD_WIDTH, FIELD_HEIGHT>(TARGET_STATE, field);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
