#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using C = Level1Constants;

ModelMirrorBox::ModelMirrorBox(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_MIRROR_BOX_COMPLETED) == 1;
    setField(INITIAL_STATE);
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_MIRROR_BOX);
    if (stored && !stored->empty()) {
        if (isValidBoard(*stored)) {
            std::array<int, CELLS> cells{};
            std::copy(stored->begin(), stored->end(), cells.begin());
            setField(cells);
        } else {
            platform::Log::line("Mirror box: stored board is not valid, starting from the initial layout");
        }
    }
}

bool ModelMirrorBox::isValidBoard(const std::vector<int>& cells) {
    if (cells.size() != static_cast<std::size_t>(CELLS)) {
        return false;
    }
    // Moves only shift blocks between cells of the cross, so the holes stay put and the blocks are
    // the initial ones.
    std::array<int, 6> counts{};
    std::array<int, 6> expected{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int v = cells[i];
        if ((v == -1) != (INITIAL_STATE[i] == -1) || v < -1 || v > 5) {
            return false;
        }
        if (v >= 0) {
            ++counts[static_cast<std::size_t>(v)];
            ++expected[static_cast<std::size_t>(INITIAL_STATE[i])];
        }
    }
    return counts == expected;
}

void ModelMirrorBox::setField(const std::array<int, CELLS>& cells) {
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                cells[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
        }
    }
}

int ModelMirrorBox::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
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
    field[static_cast<std::size_t>(x + dirX)][static_cast<std::size_t>(y + dirY)] = cell(x, y);
    field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 0;
    saveState();
}

void ModelMirrorBox::saveState() {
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
    setField(TARGET_STATE);
    saveState();
    game->setState(C::STATE_MIRROR_BOX_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
