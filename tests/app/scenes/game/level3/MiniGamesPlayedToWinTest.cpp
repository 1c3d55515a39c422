#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/minigames/MiniGameAbacus.h"
#include "app/scenes/game/level3/minigames/MiniGameBook.h"
#include "app/scenes/game/level3/minigames/MiniGameBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameChess.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"

// Every puzzle of level 3 won by play alone: opened from its first layout (and, where it keeps its
// progress, from what a game played part way and then closed left in the store), then only taps and
// drags on its board until it closes itself.
namespace com::velk::testing::level3 {
namespace {

namespace mg = quillmoor::scenes::game::level3::minigames;
using C = quillmoor::scenes::game::level3::Level3Constants;
using Case = MiniGamePlay::Case;

// ---- the abacus ----

// From a row at 0, the bead 10 - n from the left pushes n beads: the paper's code, row by row.
std::vector<int> abacusRows() {
    return {0, 1, 2, 3};
}
bool pushRow(MiniGamePlay& play, int row) {
    const auto* abacus = play.shown<mg::MiniGameAbacus>();
    if (abacus == nullptr) {
        return play.fail("the abacus is not on show");
    }
    const auto at = abacus->beadAt(row, 10 - C::ABACUS_CODE_ARR[static_cast<std::size_t>(row)]);
    play.tap(at.x - MiniGamePlay::canvasX(0.0f), at.y, 0);
    return play.waitUntil([&] { return abacus->getAnimationTime() == 0; }, 30, "the beads never stopped");
}

// ---- the push-out box ----

// The one order of the six pushers that empties the box, a ball dropping out at the far edge on each
// push: rows 3, then column 2, row 1, column 3, row 0, column 1.
const std::vector<int> PUSHERS = {2, 4, 1, 5, 0, 3};

bool push(MiniGamePlay& play, int pusher) {
    const auto* box = play.shown<mg::MiniGameBox1>();
    if (box == nullptr) {
        return play.fail("the box is not on show");
    }
    const auto at = box->buttonAt(pusher);
    play.tap(at.x, at.y, 0);
    return play.waitUntil([&] { return box->getAnimationTime() <= 0.0f; }, 40, "the pusher never stopped");
}

// ---- the board of two kinds ----

struct Hop {
    int x, y, toX, toY;
};
// Found by a search over the board's rule (a piece goes along its diagonals to any free cell).
const std::vector<Hop> HOPS = {{0, 0, 3, 3}, {4, 4, 0, 0}, {3, 3, 4, 4}, {4, 0, 1, 3}, {0, 4, 4, 0},
                               {1, 3, 0, 4}, {0, 1, 2, 3}, {4, 1, 1, 4}, {2, 3, 4, 1}, {4, 3, 3, 4},
                               {3, 4, 0, 1}, {0, 3, 1, 2}, {1, 4, 0, 3}, {1, 2, 3, 4}, {3, 4, 4, 3},
                               {0, 2, 2, 4}, {4, 2, 3, 3}, {2, 4, 4, 2}, {3, 3, 2, 4}, {2, 4, 0, 2}};

bool hop(MiniGamePlay& play, const Hop& h) {
    const auto* chess = play.shown<mg::MiniGameChess>();
    if (chess == nullptr) {
        return play.fail("the board is not on show");
    }
    const auto cell = [](int x, int y) { return std::pair{-175.0f + 72.0f * static_cast<float>(x) + 36.0f, 153.0f + 70.0f * static_cast<float>(y) + 35.0f}; };
    // The piece that moved last stays selected: a tap on it again would let it go.
    if (chess->getSelectedPawn().x != static_cast<float>(h.x) || chess->getSelectedPawn().y != static_cast<float>(h.y)) {
        const auto [x, y] = cell(h.x, h.y);
        play.tap(x, y, 0);
    }
    const auto [x, y] = cell(h.toX, h.toY);
    play.tap(x, y, 0);
    return play.waitUntil([&] { return chess->getAnimationTime() <= 0.0f; }, 40, "the piece never landed");
}

// ---- table box 1: two wheels of quarter turns ----

struct Turn {
    int wheel;
    float degrees;
};
const std::vector<Turn> QUARTER_TURNS = {{0, -90.0f}, {1, -90.0f}, {0, -90.0f}, {1, 180.0f}};

bool quarterTurn(MiniGamePlay& play, const Turn& t) {
    play.circle(mg::MiniGameTableBox1::wheelCentreX(t.wheel) - MiniGamePlay::canvasX(0.0f),
                mg::MiniGameTableBox1::CENTRE_Y, 100.0f, t.wheel == 0 ? 180.0f : 0.0f, t.degrees,
                mg::MiniGameTableBox1::RELEASE_TIME + 1);
    return true;
}

// ---- table box 2: two rings and the exchange at the top ----

// One thing a player does: turn the outer ring (wheel 0, 36 degrees a ball) or the inner one (wheel 1,
// 60 degrees a ball) by a number of balls clockwise, or press the button (wheel -1).
struct RingMove {
    int wheel;
    int balls;
};

// The balls sorted by exchanges alone: the top balls of the two rings change places, and turning the
// rings chooses which. Outer ring slot t is at the top after t balls anticlockwise, inner slot 2 at
// the start and the next lower slot after each ball clockwise. Each exchange puts at least one ball
// where it belongs; two outer balls change places through an inner one.
std::vector<RingMove> sortTheRings() {
    constexpr int OUTER = mg::ModelTableBox2::WHEEL1_BALLS;
    constexpr int INNER = mg::ModelTableBox2::WHEEL2_BALLS;
    std::array<int, OUTER + INNER> s = mg::ModelTableBox2::INITIAL_STATE;
    const auto& t = mg::ModelTableBox2::TARGET_STATE;
    std::vector<RingMove> moves;
    int topOuter = 0;
    int topInner = 2;
    const auto exchange = [&](int outer, int inner) {
        int k = ((topOuter - outer) % OUTER + OUTER) % OUTER;
        moves.push_back({0, k <= OUTER / 2 ? k : k - OUTER});
        k = ((topInner - inner) % INNER + INNER) % INNER;
        moves.push_back({1, k <= INNER / 2 ? k : k - INNER});
        moves.push_back({-1, 0});
        topOuter = outer;
        topInner = inner;
        std::swap(s[static_cast<std::size_t>(outer)], s[static_cast<std::size_t>(OUTER + inner)]);
    };
    const auto wrong = [&](int i) { return s[static_cast<std::size_t>(i)] != t[static_cast<std::size_t>(i)]; };
    for (int guard = 0; guard < 64 && s != t; ++guard) {
        bool done = false;
        for (int a = 0; a < OUTER && !done; ++a) {
            for (int b = 0; b < INNER && !done; ++b) {
                const auto ia = static_cast<std::size_t>(a);
                const auto ib = static_cast<std::size_t>(OUTER + b);
                if (wrong(a) && wrong(OUTER + b) && (s[ib] == t[ia] || s[ia] == t[ib])) {
                    exchange(a, b);
                    done = true;
                }
            }
        }
        for (int a = 0; a < OUTER && !done; ++a) {
            for (int q = 0; q < OUTER && !done; ++q) {
                if (q != a && wrong(a) && wrong(q) && s[static_cast<std::size_t>(q)] == t[static_cast<std::size_t>(a)]) {
                    exchange(q, topInner);
                    exchange(a, topInner);
                    exchange(q, topInner);
                    done = true;
                }
            }
        }
    }
    return moves;
}

bool ringMove(MiniGamePlay& play, const RingMove& m) {
    const auto* box = play.shown<mg::MiniGameTableBox2>();
    if (box == nullptr) {
        return play.fail("the rings are not on show");
    }
    if (m.wheel < 0) {
        play.tap(0.0f, mg::MiniGameTableBox2::CENTRE_Y, 0);
        return play.waitUntil([&] { return !box->isSwapping(); }, 30, "the balls never changed places");
    }
    if (m.balls != 0) {
        play.circle(0.0f, mg::MiniGameTableBox2::CENTRE_Y, m.wheel == 0 ? 200.0f : 110.0f, -90.0f,
                    static_cast<float>(m.balls * (m.wheel == 0 ? 36 : 60)), 6);
    }
    return true;
}

// ---- the book of numbers ----

// Three tokens adding up to the sum the book asks for, as a player works them out from the numbers.
std::vector<int> thirty() {
    const auto& v = mg::ModelBook::NUM_VALUES;
    for (std::size_t a = 0; a < v.size(); ++a) {
        for (std::size_t b = a + 1; b < v.size(); ++b) {
            for (std::size_t c = b + 1; c < v.size(); ++c) {
                if (v[a] + v[b] + v[c] == mg::ModelBook::TARGET_VALUE) {
                    return {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
                }
            }
        }
    }
    return {};
}

MiniGamePlay::Moves placeTokens(std::size_t from) {
    return [from](MiniGamePlay& play) {
        const std::vector<int> tokens = thirty();
        if (tokens.size() != 3) {
            return play.fail("no three numbers add up to the sum");
        }
        for (std::size_t p = from; p < tokens.size(); ++p) {
            const auto home = mg::MiniGameBook::NUM_POSITIONS[static_cast<std::size_t>(tokens[p])];
            const auto place = mg::MiniGameBook::ANSWER_POSITIONS[p];
            play.drag(home.x, home.y, place.x, place.y, 8, 10);
        }
        return true;
    };
}

std::vector<Case> cases() {
    const std::vector<int> rows = abacusRows();
    const std::vector<RingMove> rings = sortTheRings();
    const auto halfOf = [](std::size_t n) { return n / 2; };
    Case paper{"paper code", C::MINI_GAME_PAPER_CODE, [](MiniGamePlay& p) {
                   // It only shows its code: a tap beside it puts it away.
                   p.tap(-330.0f, 600.0f);
                   return true;
               }};
    return {
        {"code lock", C::MINI_GAME_CODE_LOCK_11, MiniGamePlay::dialCodeLock({0, 0, 0}, C::VASE_CODE_ARR), C::STATE_LOCK_11},
        {"code lock set part way", C::MINI_GAME_CODE_LOCK_11, MiniGamePlay::dialCodeLock({5, 0, 1}, C::VASE_CODE_ARR),
         C::STATE_LOCK_11, 1, {}, {{C::ARR_STATE_LOCK_11, {5, 0, 1}}}},
        {"abacus", C::MINI_GAME_ABACUS, stepsOf([rows] { return rows; }, 0, 4, pushRow), C::STATE_ABACUS_COMPLETED},
        {"abacus with two rows set", C::MINI_GAME_ABACUS, stepsOf([rows] { return rows; }, 2, 4, pushRow), C::STATE_ABACUS_COMPLETED, 1,
         {}, {}, stepsOf([rows] { return rows; }, 0, 2, pushRow)},
        {"push-out box", C::MINI_GAME_BOX1, stepsOf([] { return PUSHERS; }, 0, 6, push), C::STATE_BOX1_COMPLETED},
        {"push-out box with three pushed", C::MINI_GAME_BOX1, stepsOf([] { return PUSHERS; }, 3, 6, push), C::STATE_BOX1_COMPLETED, 1,
         {}, {}, stepsOf([] { return PUSHERS; }, 0, 3, push)},
        {"table box 1", C::MINI_GAME_TABLE_BOX1, stepsOf([] { return QUARTER_TURNS; }, 0, 4, quarterTurn), C::STATE_TABLE_BOX1_COMPLETED},
        {"table box 1 turned twice", C::MINI_GAME_TABLE_BOX1, stepsOf([] { return QUARTER_TURNS; }, 2, 4, quarterTurn),
         C::STATE_TABLE_BOX1_COMPLETED, 1, {}, {}, stepsOf([] { return QUARTER_TURNS; }, 0, 2, quarterTurn)},
        {"table box 2", C::MINI_GAME_TABLE_BOX2, stepsOf([rings] { return rings; }, 0, rings.size(), ringMove), C::STATE_TABLE_BOX2_COMPLETED},
        {"table box 2 part sorted", C::MINI_GAME_TABLE_BOX2, stepsOf([rings] { return rings; }, halfOf(rings.size()) / 3 * 3, rings.size(), ringMove),
         C::STATE_TABLE_BOX2_COMPLETED, 1, {}, {}, stepsOf([rings] { return rings; }, 0, halfOf(rings.size()) / 3 * 3, ringMove)},
        {"chess", C::MINI_GAME_CHESS, stepsOf([] { return HOPS; }, 0, HOPS.size(), hop), C::STATE_CHESS_COMPLETED},
        {"chess half way", C::MINI_GAME_CHESS, stepsOf([] { return HOPS; }, 10, HOPS.size(), hop), C::STATE_CHESS_COMPLETED, 1, {}, {},
         stepsOf([] { return HOPS; }, 0, 10, hop)},
        paper,
        {"book", C::MINI_GAME_BOOK, placeTokens(0), C::STATE_BOOK_COMPLETED},
        {"book with one token placed", C::MINI_GAME_BOOK, placeTokens(1), C::STATE_BOOK_COMPLETED, 1, {}, {},
         [](MiniGamePlay& p) {
             const auto home = mg::MiniGameBook::NUM_POSITIONS[static_cast<std::size_t>(thirty().at(0))];
             const auto place = mg::MiniGameBook::ANSWER_POSITIONS[0];
             p.drag(home.x, home.y, place.x, place.y, 8, 10);
             return true;
         }},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level3MiniGames, 3, cases());

} // namespace
} // namespace com::velk::testing::level3
