/*
 * Simulates a grid of balls that buttons push out, one cell per press. A press shifts a row or a
 * column, spends the button, tests for success and failure, and saves. A failure only raises
 * justFail, and the layout stays as it is until resetGame() is called. The box is solved when no
 * ball and no unused button is left.
 */
#include "app/scenes/game/level3/minigames/ModelBox1.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

namespace {

// Same layout as saveState() writes: the cells first, then a 1 for each unused button.
constexpr std::array<int, ModelBox1::STORED_SIZE> initialStored() {
    std::array<int, ModelBox1::STORED_SIZE> stored{};
    for (int i = 0; i < ModelBox1::CELLS; ++i) {
        stored[static_cast<std::size_t>(i)] = ModelBox1::INITIAL_STATE[static_cast<std::size_t>(i)];
    }
    for (int i = ModelBox1::CELLS; i < ModelBox1::STORED_SIZE; ++i) {
        stored[static_cast<std::size_t>(i)] = 1;
    }
    return stored;
}

} // namespace

ModelBox1::ModelBox1(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BOX1_COMPLETED) == 1;
    const auto stored = common::StoredBoard::load(game->getArrState(C::ARR_STATE_BOX1), initialStored(),
                                                  &ModelBox1::isValidState,
                                                  "Level 3: the stored push-out box is broken, it starts over");
    std::array<int, CELLS> cells{};
    std::copy_n(stored.begin(), CELLS, cells.begin());
    common::StoredBoard::toField<FIELD_WIDTH, FIELD_HEIGHT>(cells, field);
    for (std::size_t i = 0; i < BUTTONS_COUNT; ++i) {
        buttons[i] = stored[CELLS + i] == 1;
    }
    // A failing press is saved before the reset, so a box left at that moment loads with balls but
    // no buttons. It starts over here at once.
    checkFail();
    if (justFail) {
        resetGame();
    }
}

bool ModelBox1::isValidState(const std::vector<int>& stored) {
    return stored.size() == STORED_SIZE && std::all_of(stored.begin(), stored.end(), [](int v) { return v == 0 || v == 1; });
}

// Positions outside the field read as empty, so callers may ask about neighbours past the edge.
int ModelBox1::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        return 0;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool ModelBox1::hasBalls() const {
    for (const auto& column : field) {
        for (int v : column) {
            if (v > 0) {
                return true;
            }
        }
    }
    return false;
}

void ModelBox1::processButton(int buttonId) {
    if (buttonId < 0 || buttonId >= BUTTONS_COUNT) {
        return;
    }
    const Button& b = BUTTONS[static_cast<std::size_t>(buttonId)];
    const auto bx = static_cast<std::size_t>(b.x);
    const auto by = static_cast<std::size_t>(b.y);
    if (b.direction == 0) {
        // Runs from the far end down so that each cell is read before it is overwritten. The last
        // cell's ball drops out: 1 0 1 becomes 0 1 0 once the first cell is cleared below.
        for (std::size_t x = FIELD_WIDTH - 1; x >= 1; --x) {
            field[x][by] = field[x - 1][by];
        }
    } else {
        // A column moves towards y 0, where its ball drops out, so here y must run upwards.
        for (std::size_t y = 0; y + 1 < FIELD_HEIGHT; ++y) {
            field[bx][y] = field[bx][y + 1];
        }
    }
    // The shift leaves its starting cell unchanged, so a button has to stand there: x 0 for a row,
    // the last y for a column. Elsewhere the starting ball would be doubled.
    field[bx][by] = 0;
    buttons[static_cast<std::size_t>(buttonId)] = false;
    // Both checks look at the buttons, so this one must be marked as spent first.
    checkGameComplete();
    checkFail();
    saveState();
}

void ModelBox1::checkFail() {
    const bool anyButton = std::any_of(buttons.begin(), buttons.end(), [](bool b) { return b; });
    // With unused buttons left there is no failure yet, and an empty field is not solved yet
    // either.
    if (!anyButton && hasBalls()) {
        justFail = true;
    }
}

void ModelBox1::resetGame() {
    // A skip may land while a failure waits to reset: the solved box stays solved.
    if (gameCompleted) {
        return;
    }
    justFail = false;
    common::StoredBoard::toField<FIELD_WIDTH, FIELD_HEIGHT>(INITIAL_STATE, field);
    buttons.fill(true);
    saveState();
}

void ModelBox1::saveState() {
    auto stored = std::make_shared<std::vector<int>>();
    // Written row by row, so cell (x, y) lands at y * FIELD_WIDTH + x, while field itself is
    // indexed by x first.
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            stored->push_back(field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
        }
    }
    for (bool b : buttons) {
        stored->push_back(b ? 1 : 0);
    }
    game->setArrState(C::ARR_STATE_BOX1, stored);
    game->saveState(true);
}

void ModelBox1::checkGameComplete() {
    const bool anyButton = std::any_of(buttons.begin(), buttons.end(), [](bool b) { return b; });
    if (!hasBalls() && !anyButton) {
        setGameComplete();
    }
}

void ModelBox1::setGameComplete() {
    gameCompleted = true;
    // A skip can arrive with balls and buttons left. Clearing both keeps the stored box from
    // looking like a failed one on the next load.
    for (auto& column : field) {
        column.fill(0);
    }
    buttons.fill(false);
    // saveState() does not write this flag, so it is set before the call and goes out with the
    // same save.
    game->setState(C::STATE_BOX1_COMPLETED, 1);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
