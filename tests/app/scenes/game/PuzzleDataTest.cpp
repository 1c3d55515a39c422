#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game/level1/Level1Solutions.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level4/Level4Solutions.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "support/BoardSearch.h"

// The puzzles' data checked against itself, with the rules read from what a player sees and not from
// the models: each figure can be built from what the board and the inventory give, and each board of
// sliding or turning pieces whose states are few enough to walk can reach its solved layout from its
// first one.
namespace com::velk::testing {
namespace {

namespace g = quillmoor::scenes::game;
using Cells = std::vector<int>;

template <class Array>
Cells cellsOf(const Array& a) {
    return Cells(a.begin(), a.end());
}

// The colour-brick board starts one brick short of its figure, and that brick is added from the
// inventory: per colour, the board's bricks and the added one make the figure's.
TEST(PuzzleData, TheColourBrickFigureIsTheFirstBoardAndTheAddedBrick) {
    using Bricks = g::level5::minigames::ModelColorBricks;
    std::map<int, int> board;
    std::map<int, int> figure;
    for (int v : Bricks::INITIAL_STATE) {
        board[v] += 1;
    }
    for (int v : Bricks::TARGET_STATE) {
        figure[v] += 1;
    }
    // A brick is two cells.
    board[Bricks::MISSED_COLOUR] += 2;
    for (int colour = Bricks::BASE; colour <= Bricks::MAX_COLOUR; ++colour) {
        EXPECT_EQ(board[colour], figure[colour]) << "cells of colour " << colour;
    }
}

// A piece of the skulls is swapped with any other, so the picture can be put together exactly when
// the board holds each piece of the three skulls once.
TEST(PuzzleData, TheSkullBoardHoldsEachPieceOfTheSkullsOnce) {
    using Skulls = g::level6::minigames::ModelSkullsPuzzle;
    Cells pieces = cellsOf(Skulls::INITIAL_STATE);
    Cells wanted;
    for (const auto& skull : Skulls::TARGET_STATES) {
        wanted.insert(wanted.end(), skull.begin(), skull.end());
    }
    std::sort(pieces.begin(), pieces.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(pieces, wanted);
}

// Level 3's first table box: two wheels of four places side by side share their top and bottom
// places, six balls in all; a quarter turn moves a wheel's balls one place on. Places by the picture:
// down-left, up-left, shared top, shared bottom, down-right, up-right; each wheel's places in turning
// order.
bool tableBoxWheelsSolvable() {
    using Box = g::level3::minigames::ModelTableBox1;
    const auto screen = [](const std::array<int, Box::BALLS>& entries) {
        return Cells{entries[0], entries[1], entries[2], entries[3], entries[6], entries[7]};
    };
    const Cells target = screen(Box::TARGET_STATE);
    const std::array<std::array<std::size_t, 4>, 2> wheels = {{{0, 1, 2, 3}, {2, 3, 4, 5}}};
    using Turn = std::pair<int, int>;
    const auto way = shortestSolution<Cells, Turn>(
        screen(Box::INITIAL_STATE), [&](const Cells& c) { return c == target; },
        [&](const Cells& c) {
            std::vector<std::pair<Turn, Cells>> next;
            for (int w = 0; w < 2; ++w) {
                for (int by : {1, 3}) {
                    Cells turned = c;
                    for (std::size_t k = 0; k < 4; ++k) {
                        turned[wheels[static_cast<std::size_t>(w)][(k + static_cast<std::size_t>(by)) % 4]] =
                            c[wheels[static_cast<std::size_t>(w)][k]];
                    }
                    next.emplace_back(Turn{w, by}, std::move(turned));
                }
            }
            return next;
        });
    return way.has_value();
}

// The knight of level 7's box starts on the top-left square with a pawn on every other one, moves as a
// knight, may land on cleared squares and clears where it lands.
bool knightBoardSolvable() {
    constexpr int SIDE = 4;
    using State = std::pair<int, int>;  // pawns as bits, the knight's square
    const int pawns = ((1 << (SIDE * SIDE)) - 1) & ~1;
    const auto way = shortestSolution<State, int>(
        {pawns, 0}, [](const State& s) { return s.first == 0; },
        [](const State& s) {
            std::vector<std::pair<int, State>> next;
            const int x = s.second % SIDE;
            const int y = s.second / SIDE;
            for (const auto& [dx, dy] : {std::pair{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}) {
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx >= 0 && tx < SIDE && ty >= 0 && ty < SIDE) {
                    const int to = ty * SIDE + tx;
                    next.emplace_back(to, State{s.first & ~(1 << to), to});
                }
            }
            return next;
        });
    return way.has_value();
}

struct Board {
    std::string name;
    std::function<bool()> solvable;
};

TEST(PuzzleData, EverySlidingOrTurningBoardCanBeSolvedFromItsFirstLayout) {
    using Mirror = g::level1::minigames::ModelMirrorBox;
    using Cave = g::level4::minigames::ModelBoxCave;
    using Reverse = g::level4::minigames::ModelReverse;
    using ColourBalls = g::level6::minigames::ModelColorBalls;
    const std::vector<Board> boards = {
        {"level 1 mirror box", [] { return level1::solutions::solveMirrorBox(cellsOf(Mirror::INITIAL_STATE)).has_value(); }},
        {"level 3 table box 1", tableBoxWheelsSolvable},
        {"level 4 cave box",
         [] {
             return solveSlidingBlocks(cellsOf(Cave::INITIAL_STATE), Cave::FIELD_WIDTH, level4::solutions::caveBoxOpen)
                 .has_value();
         }},
        {"level 4 ball board", [] { return level4::solutions::lightEveryBall(cellsOf(Reverse::INITIAL_STATE)).has_value(); }},
        {"level 6 colour balls",
         [] {
             const auto& target = ColourBalls::TARGET_STATE;
             return solveSlidingBlocks(cellsOf(ColourBalls::INIT_STATE), ColourBalls::FIELD_WIDTH,
                                       [&](const Cells& c) {
                                           for (std::size_t i = 0; i < c.size(); ++i) {
                                               if (target[i] > 0 && c[i] != target[i]) {
                                                   return false;
                                               }
                                           }
                                           return true;
                                       })
                 .has_value();
         }},
        {"level 7 knight board", knightBoardSolvable},
    };
    for (const Board& b : boards) {
        EXPECT_TRUE(b.solvable()) << b.name << " cannot reach its solved layout";
    }
}

} // namespace
} // namespace com::velk::testing
