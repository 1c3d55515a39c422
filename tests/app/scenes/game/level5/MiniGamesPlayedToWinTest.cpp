#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/MiniGameBricks.h"
#include "app/scenes/game/level5/minigames/MiniGameColorBricks.h"
#include "app/scenes/game/level5/minigames/MiniGamePrinter.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"
#include "support/harness/PicturesOnScreen.h"

// Every puzzle of level 5 won by play alone: opened from its first layout (and from a half-way one
// where it keeps its progress), then only taps and drags on its board until it closes itself.
namespace com::velk::testing::level5 {
namespace {

namespace l5 = quillmoor::scenes::game::level5;
namespace mg = l5::minigames;
using C = l5::Level5Constants;
using Case = MiniGamePlay::Case;
using Moves = MiniGamePlay::Moves;

const core::graphics::TexturesAtlas& atlasOf(MiniGamePlay& play) {
    return *dynamic_cast<l5::Level5*>(play.game()->getLevel())->levelResources->miniGamesAtlas;
}
// What the frame last drawn shows of the region.
std::vector<PlacedPicture> onScreen(MiniGamePlay& play, const std::string& region, int cols = 1, int rows = 1) {
    return picturesOnScreen(play.harness().host.device, atlasOf(play), region, cols, rows);
}

// ---- the number pyramid: every brick the sum of the two below it ----

using Pyramid = std::array<int, mg::ModelBricks::BRICKS_COUNT>;
// The brick below-left of each brick of the upper three rows (the one below-right is the next).
constexpr std::array<int, 6> BELOW_LEFT = {1, 3, 4, 6, 7, 8};

// The numbers each brick can show, from its list, that make every brick of the upper rows the sum of
// the two below it; searched over the changeable bricks' lists.
std::optional<Pyramid> solvedPyramid() {
    const auto& lists = mg::ModelBricks::INITIAL_STATE;
    Pyramid p{};
    std::optional<Pyramid> found;
    std::function<void(std::size_t)> choose = [&](std::size_t i) {
        if (i == p.size()) {
            bool sums = true;
            for (std::size_t top = 0; top < BELOW_LEFT.size(); ++top) {
                const auto l = static_cast<std::size_t>(BELOW_LEFT[top]);
                sums = sums && p[top] == p[l] + p[l + 1];
            }
            if (sums) {
                found = p;
            }
            return;
        }
        for (int v : lists[i]) {
            p[i] = v;
            choose(i + 1);
        }
    };
    choose(0);
    return found;
}

// Taps each changeable brick round its list from the number it shows to the solved one.
Moves turnBricks(Pyramid shown) {
    return [shown](MiniGamePlay& play) {
        const auto solved = solvedPyramid();
        if (!solved) {
            return play.fail("no numbers of the bricks' lists add up");
        }
        const auto& lists = mg::ModelBricks::INITIAL_STATE;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& list = lists[i];
            const auto from = std::find(list.begin(), list.end(), shown[i]) - list.begin();
            const auto to = std::find(list.begin(), list.end(), (*solved)[i]) - list.begin();
            const auto n = static_cast<long>(list.size());
            const core::misc::Vector2 top = mg::MiniGameBricks::BRICKS_POSITIONS[i];
            for (long t = 0; t < ((to - from) % n + n) % n; ++t) {
                // The old face folds away over 10 frames before the brick takes another tap.
                play.tap(top.x, top.y + 60.0f, 12);
            }
        }
        return true;
    };
}
Pyramid startPyramid() {
    Pyramid p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = mg::ModelBricks::INITIAL_STATE[i].front();
    }
    return p;
}

// ---- the printer: the t-shirt's dotted outline traced by finger, then the print button ----

using Printer = mg::MiniGamePrinter;

Moves trace(std::vector<Printer::Points> lines) {
    return [lines](MiniGamePlay& play) {
        for (const Printer::Points& line : lines) {
            play.press(line.front().x, line.front().y);
            for (std::size_t i = 1; i < line.size(); ++i) {
                play.moveTo(line[i].x, line[i].y);
            }
            play.release(line.back().x, line.back().y);
        }
        // The print button, right of the clear button under the drawing.
        play.tap(63.0f, 580.0f);
        return true;
    };
}

// ---- the colour bricks: free bricks moved one at a time into the figure the paper shows ----

// A brick (two cells) is taken by its body when nothing stands on it, and let go with its left cell
// over a cell of the board; it falls until something is under it. The figure is built from the
// bottom, a brick never slid in under another. Cells (column, row from the top).
struct BrickMove {
    int fromX, fromY, toX, toY;
};
// Found by a search over those rules from the shop's board with the brick from the dress added,
// and written down: the figure is 22 moves away.
constexpr std::array<BrickMove, 22> FIGURE = {{
    {2, 7, 7, 3}, {4, 6, 6, 2}, {4, 7, 5, 5}, {4, 8, 5, 1}, {0, 6, 4, 8}, {2, 8, 4, 7}, {5, 1, 3, 6}, {6, 2, 2, 5},
    {0, 7, 1, 4}, {7, 3, 1, 3}, {5, 5, 2, 2}, {7, 4, 3, 1}, {6, 6, 4, 0}, {6, 7, 0, 2}, {8, 5, 5, 6}, {0, 8, 6, 5},
    {0, 2, 7, 4}, {8, 6, 0, 2}, {8, 7, 7, 3}, {4, 0, 6, 2}, {0, 2, 5, 1}, {7, 8, 4, 0},
}};
// The shop's board as the paper's figure starts: the brick from the dress is in, on the first free
// pair of cells from the base up.
const std::vector<int> BRICKS_GIVEN = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 2, 2, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 2, 2, //
    4, 4, 0, 0, 4, 4, 4, 4, 2, 2, //
    3, 3, 3, 3, 4, 4, 3, 3, 3, 3, //
    4, 4, 2, 2, 2, 2, 0, 4, 4, 0, //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// The same after the first eight moves.
const std::vector<int> BRICKS_EIGHT_MOVED = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 3, 3, 0, //
    0, 0, 0, 0, 0, 0, 0, 2, 2, 0, //
    0, 0, 4, 4, 0, 4, 4, 0, 2, 2, //
    0, 0, 0, 2, 2, 0, 4, 4, 2, 2, //
    3, 3, 0, 0, 2, 2, 3, 3, 3, 3, //
    4, 4, 0, 0, 4, 4, 0, 4, 4, 0, //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

Moves buildFigure(std::size_t from) {
    return stepsOf([] { return FIGURE; }, from, FIGURE.size(), [](MiniGamePlay& play, const BrickMove& m) {
        using G = mg::MiniGameColorBricks;
        const auto at = [](int x, int y) {
            return core::misc::Vector2{G::BOARD_LEFT + G::CELL_WIDTH * static_cast<float>(x) + 10.0f,
                                       G::BOARD_TOP + G::CELL_HEIGHT * static_cast<float>(y) + 30.0f};
        };
        const core::misc::Vector2 a = at(m.fromX, m.fromY);
        const core::misc::Vector2 b = at(m.toX, m.toY);
        play.drag(a.x, a.y, b.x, b.y, 4, 12);
        return true;
    });
}

// ---- the notes: read, then put away by a tap beside them ----

bool putAway(MiniGamePlay& play) {
    play.tap(-395.0f, 620.0f);
    return true;
}

std::vector<Case> cases() {
    Pyramid halfTurned = startPyramid();
    // Two bricks turned on by a tap each.
    halfTurned[2] = mg::ModelBricks::INITIAL_STATE[2][1];
    halfTurned[5] = mg::ModelBricks::INITIAL_STATE[5][1];
    return {
        {"fridge keypad", C::MINI_GAME_FRIDGE_LOCK, MiniGamePlay::typeOnKeypad(C::FRIDGE_LOCK_CODE),
         C::STATE_FRIDGE_UNLOCKED},
        {"shopping list", C::MINI_GAME_PAPER, putAway},
        {"printer t-shirt 1", C::MINI_GAME_PRINTER_1, trace({Printer::POINTS1, Printer::POINTS3}), C::STATE_PRINTER_COMPLETED,
         1, {{C::STATE_PRINTER_TSHIRT_INDEX, 1}}},
        {"printer t-shirt 2", C::MINI_GAME_PRINTER_2, trace({Printer::POINTS1, Printer::POINTS2}), C::STATE_PRINTER_COMPLETED,
         1, {{C::STATE_PRINTER_TSHIRT_INDEX, 2}}},
        {"number pyramid", C::MINI_GAME_BRICKS, turnBricks(startPyramid()), C::STATE_BRICKS_COMPLETED},
        {"number pyramid half turned", C::MINI_GAME_BRICKS, turnBricks(halfTurned), C::STATE_BRICKS_COMPLETED, 1, {},
         {{C::ARR_STATE_BRICKS, std::vector<int>(halfTurned.begin(), halfTurned.end())}}},
        {"colour bricks", C::MINI_GAME_COLOR_BRICKS, buildFigure(0), C::STATE_COLOR_BRICKS_COMPLETED, 1,
         {{C::STATE_DRESS_BRICK_TAKEN, 1}}, {{C::ARR_STATE_COLOR_BRICKS, BRICKS_GIVEN}}},
        {"colour bricks eight moved", C::MINI_GAME_COLOR_BRICKS, buildFigure(8), C::STATE_COLOR_BRICKS_COMPLETED, 1,
         {{C::STATE_DRESS_BRICK_TAKEN, 1}}, {{C::ARR_STATE_COLOR_BRICKS, BRICKS_EIGHT_MOVED}}},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level5MiniGames, 5, cases());

} // namespace
} // namespace com::velk::testing::level5
