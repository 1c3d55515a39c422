/*
 * Keeps the quarter turns of the picture's tiles and decides when it is solved. The constructor
 * reads the stored tiles, or writes the initial ones if there are none or their number is wrong.
 * rotateCell stores each turn but does not test for a win, so checkGameComplete has to follow it.
 */
#include "app/scenes/game/level4/minigames/ModelPic.h"

#include <memory>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

ModelPic::ModelPic(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_PIC_COMPLETED) == 1;
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_PIC);
    // Nothing stored is the normal first visit, so it is handled without the log line used for a
    // wrong size.
    if (!stored || stored->empty()) {
        common::StoredBoard::toField(INITIAL_STATE, field);
        saveState();
        return;
    }
    if (stored->size() != static_cast<std::size_t>(CELLS)) {
        platform::Log::line("Cave picture: stored tiles are not 25, starting from the initial tiles");
        common::StoredBoard::toField(INITIAL_STATE, field);
        saveState();
        return;
    }
    // Any number of turns is some quarter turn.
    std::array<int, CELLS> cells{};
    for (int i = 0; i < CELLS; ++i) {
        // Brings each value into the range of TURNS, so a stored 6 becomes 2. checkGameComplete
        // relies on this, as it takes only 0 for upright.
        cells[static_cast<std::size_t>(i)] = core::misc::Common::mod((*stored)[static_cast<std::size_t>(i)], TURNS);
    }
    common::StoredBoard::toField(cells, field);
}

void ModelPic::saveState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS));
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_PIC, cells);
    game->saveState(true);
}

void ModelPic::rotateCell(int x, int y) {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        return;
    }
    int& v = field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    // The fourth turn wraps 3 back to 0, which is upright again.
    v = (v + 1) % TURNS;
    saveState();
}

void ModelPic::checkGameComplete() {
    for (const auto& column : field) {
        for (int v : column) {
            if (v != 0) {
                return;
            }
        }
    }
    setGameComplete();
}

void ModelPic::setGameComplete() {
    if (gameCompleted) {
        return;
    }
    gameCompleted = true;
    // Needed for the skip; after a real win the tiles are 0 already.
    for (auto& column : field) {
        column.fill(0);
    }
    game->setState(C::STATE_PIC_COMPLETED, 1);
    // Comes last because it also saves the game, and so takes the solved flag set just above with
    // it.
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
