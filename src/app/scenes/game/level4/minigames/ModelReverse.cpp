/*
 * Holds the ball board, flips balls in blocks and judges whether a stored board can still be
 * solved. A tap goes through reverseCells, which flips the block and puts the board into the game
 * state; the caller then checks for a win, sets gameCompleted and calls saveGameState to save it
 * all. Loading runs the other way, through isValidBoard, which looks the board up in a table of
 * solvable patterns built on first use.
 */
#include "app/scenes/game/level4/minigames/ModelReverse.h"

#include <bitset>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level4/Level4Constants.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using C = Level4Constants;

namespace {

// Must equal the number of cells in INITIAL_STATE that hold a ball, since ballCells fills an array
// of this size without a bounds test.
constexpr int BALLS = 12;
using Pattern = unsigned;

// The cell index of each ball, in board order.
std::array<int, BALLS> ballCells() {
    std::array<int, BALLS> cells{};
    int n = 0;
    for (int i = 0; i < ModelReverse::CELLS; ++i) {
        if (ModelReverse::INITIAL_STATE[static_cast<std::size_t>(i)] != ModelReverse::NO_BALL) {
            // Ball numbers skip the empty corners: ball 0 is cell 1, ball 1 is cell 2 and ball 2
            // is cell 4.
            cells[static_cast<std::size_t>(n++)] = i;
        }
    }
    return cells;
}

// Every pattern of lit balls that some set of taps gives from an all-dark board. A tap only flips,
// so a board can be lit completely exactly when its difference from all-lit is such a pattern.
const std::bitset<1u << BALLS>& reachablePatterns() {
    // A static local, so the 4096 tap sets are worked out once and later checks are a single
    // lookup.
    static const std::bitset<1u << BALLS> reachable = [] {
        const std::array<int, BALLS> cells = ballCells();
        std::array<Pattern, BALLS> flips{};
        for (int b = 0; b < BALLS; ++b) {
            const int bx = cells[static_cast<std::size_t>(b)] % ModelReverse::FIELD_WIDTH;
            const int by = cells[static_cast<std::size_t>(b)] / ModelReverse::FIELD_WIDTH;
            for (int o = 0; o < BALLS; ++o) {
                const int ox = cells[static_cast<std::size_t>(o)] % ModelReverse::FIELD_WIDTH;
                const int oy = cells[static_cast<std::size_t>(o)] / ModelReverse::FIELD_WIDTH;
                // The same 3 x 3 block that reverseCells flips, the ball itself included; the two
                // must agree or solvable boards would be misjudged. Ball 0 at (1, 0) reaches balls
                // 0 to 4, which gives the mask 31.
                if (ox - bx >= -1 && ox - bx <= 1 && oy - by >= -1 && oy - by <= 1) {
                    flips[static_cast<std::size_t>(b)] |= 1u << o;
                }
            }
        }
        std::bitset<1u << BALLS> result;
        // Trying each ball as tapped or not is enough, because a second tap undoes the first and
        // the order of taps does not matter.
        for (Pattern taps = 0; taps < (1u << BALLS); ++taps) {
            Pattern lit = 0;
            for (int b = 0; b < BALLS; ++b) {
                if (taps & (1u << b)) {
                    // XOR rather than OR, as a ball reached by two taps is back where it began.
                    lit ^= flips[static_cast<std::size_t>(b)];
                }
            }
            result.set(lit);
        }
        return result;
    }();
    return reachable;
}

} // namespace

ModelReverse::ModelReverse(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_REVERSE_COMPLETED) == 1;
    common::StoredBoard::toField(
        common::StoredBoard::load(game->getArrState(C::ARR_STATE_REVERSE), INITIAL_STATE, &ModelReverse::isValidBoard,
                                  "Ball board: stored board is not valid, starting from the initial layout"),
        field);
}

bool ModelReverse::isValidBoard(const std::vector<int>& cells) {
    if (cells.size() != static_cast<std::size_t>(CELLS)) {
        return false;
    }
    const std::array<int, BALLS> balls = ballCells();
    for (int i = 0; i < CELLS; ++i) {
        const int v = cells[static_cast<std::size_t>(i)];
        const bool ball = INITIAL_STATE[static_cast<std::size_t>(i)] != NO_BALL;
        // This has to pass before the pattern is built, which takes anything that is not DARK for
        // lit.
        if (ball ? (v != DARK && v != LIT) : v != NO_BALL) {
            return false;
        }
    }
    // The dark balls are what still has to flip, so the board is solvable if some set of taps
    // flips exactly these.
    Pattern darkOnes = 0;
    for (int b = 0; b < BALLS; ++b) {
        if (cells[static_cast<std::size_t>(balls[static_cast<std::size_t>(b)])] == DARK) {
            darkOnes |= 1u << b;
        }
    }
    return reachablePatterns().test(darkOnes);
}

int ModelReverse::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        return NO_BALL;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void ModelReverse::reverseCell(int x, int y) {
    const int v = cell(x, y);
    if (v == NO_BALL) {
        return;
    }
    // Swaps the two states: 1 - 0 gives 1 and 1 - 1 gives 0.
    field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = LIT - v;
}

void ModelReverse::reverseCells(int x, int y) {
    // The block may hang over the edge or cover a corner, as reverseCell passes over such cells. A
    // tap at (1, 0) flips five balls.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            reverseCell(x + dx, y + dy);
        }
    }
    // Runs after the whole block has flipped, so no half-flipped board is stored. It does not save
    // the game; saveGameState does that.
    updateSettingsState();
}

void ModelReverse::updateSettingsState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS));
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_REVERSE, cells);
}

void ModelReverse::saveGameState() {
    game->setState(C::STATE_REVERSE_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

bool ModelReverse::checkGameComplete() const {
    for (const auto& column : field) {
        for (int v : column) {
            // Looking for DARK rather than for anything not LIT keeps the empty corners from
            // blocking a win.
            if (v == DARK) {
                return false;
            }
        }
    }
    return true;
}

void ModelReverse::setGameComplete() {
    gameCompleted = true;
    for (auto& column : field) {
        for (int& v : column) {
            // Corner cells must keep NO_BALL, or they would be drawn and take taps.
            if (v == DARK) {
                v = LIT;
            }
        }
    }
    saveGameState();
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
