#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/MiniGameBottle.h"
#include "app/scenes/game/level6/minigames/MiniGameColorBalls.h"
#include "app/scenes/game/level6/minigames/MiniGameLines.h"
#include "app/scenes/game/level6/minigames/MiniGameSkullsPuzzle.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "support/BoardSearch.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"
#include "support/harness/PicturesOnScreen.h"

// Every puzzle of level 6 won by play alone: opened from its first layout (and from a half-way one
// where it keeps its progress), then only taps and drags on its board until it closes itself.
namespace com::velk::testing::level6 {
namespace {

namespace l6 = quillmoor::scenes::game::level6;
namespace mg = l6::minigames;
using C = l6::Level6Constants;
using Case = MiniGamePlay::Case;
using Moves = MiniGamePlay::Moves;
using Cells = std::vector<int>;

const core::graphics::TexturesAtlas& atlasOf(MiniGamePlay& play) {
    return *dynamic_cast<l6::Level6*>(play.game()->getLevel())->levelResources->miniGamesAtlas;
}
std::vector<PlacedPicture> onScreen(MiniGamePlay& play, const std::string& region, int cols, int rows) {
    play.wait(1);
    return picturesOnScreen(play.harness().host.device, atlasOf(play), region, cols, rows);
}

// ---- the pattern lock: the finger down the left column, across the bottom and up to the top right ----

constexpr std::array<int, 9> PATTERN = {0, 3, 6, 7, 4, 8, 5, 1, 2};

core::misc::Vector2 dot(int d) {
    return {static_cast<float>(mg::MiniGameLines::START_X + mg::MiniGameLines::CELL_SIZE * (d % 3)),
            static_cast<float>(mg::MiniGameLines::START_Y + mg::MiniGameLines::CELL_SIZE * (d / 3))};
}

bool drawPattern(MiniGamePlay& play) {
    play.press(dot(PATTERN[0]).x, dot(PATTERN[0]).y);
    for (std::size_t i = 1; i < PATTERN.size(); ++i) {
        const core::misc::Vector2 a = dot(PATTERN[i - 1]);
        const core::misc::Vector2 b = dot(PATTERN[i]);
        for (int step = 1; step <= 4; ++step) {
            const float t = static_cast<float>(step) / 4.0f;
            play.moveTo(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
    }
    play.release(dot(PATTERN.back()).x, dot(PATTERN.back()).y);
    return true;
}

// ---- the bottle: shaken up and down until the paper slides out of its neck ----

// The paper goes 8 units down the bottle a shake and is out after 32 from the bottom.
Moves shake(int shakes) {
    return [shakes](MiniGamePlay& play) {
        const core::misc::Vector2 grip{2.0f, 315.0f};
        play.press(grip.x, grip.y);
        for (int i = 0; i < shakes && play.isOpen(); ++i) {
            play.moveTo(grip.x, grip.y + 40.0f);
            play.moveTo(grip.x, grip.y);
        }
        play.release(grip.x, grip.y);
        return true;
    };
}

// ---- the colour balls: a ball beside the gap slides into it ----

// The board as the close-up shows it: colour 1-4 of each ball's picture by cell (3 row + column), 0
// for the gap.
Cells ballsOnScreen(MiniGamePlay& play) {
    using G = mg::MiniGameColorBalls;
    Cells cells(6, 0);
    for (const PlacedPicture& p : onScreen(play, "big_mini15th_cells", 4, 1)) {
        const int col = static_cast<int>(std::floor((p.centre().x - MiniGamePlay::canvasX(G::BALL_LEFT)) / G::BLOCK_WIDTH));
        const int row = static_cast<int>(std::floor((p.centre().y - G::BALLS_TOP) / G::BLOCK_HEIGHT));
        if (col >= 0 && col < 3 && row >= 0 && row < 2) {
            cells[static_cast<std::size_t>(row * 3 + col)] = p.frame + 1;
        }
    }
    return cells;
}

// Taps on the balls, found by search: a ball beside the gap (not across a corner) slides into it,
// and the board opens when the three marked cells hold their colours.
bool slideBalls(MiniGamePlay& play) {
    using G = mg::MiniGameColorBalls;
    const auto& marks = mg::ModelColorBalls::TARGET_STATE;
    const auto taps = shortestSolution<Cells, int>(
        ballsOnScreen(play),
        [&](const Cells& c) {
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (marks[i] != 0 && c[i] != marks[i]) {
                    return false;
                }
            }
            return true;
        },
        [](const Cells& c) {
            std::vector<std::pair<int, Cells>> next;
            const int gap = static_cast<int>(std::find(c.begin(), c.end(), 0) - c.begin());
            for (int i = 0; i < 6; ++i) {
                if (std::abs(i % 3 - gap % 3) + std::abs(i / 3 - gap / 3) == 1) {
                    Cells moved = c;
                    std::swap(moved[static_cast<std::size_t>(i)], moved[static_cast<std::size_t>(gap)]);
                    next.emplace_back(i, moved);
                }
            }
            return next;
        });
    if (!taps) {
        return play.fail("no slides lead from the board shown to the marks");
    }
    for (int i : *taps) {
        play.tap(static_cast<float>(G::SQUARE_LEFT + G::BLOCK_WIDTH * (i % 3) + G::BLOCK_WIDTH / 2),
                 static_cast<float>(G::BALLS_TOP + G::BLOCK_HEIGHT * (i / 3) + G::BLOCK_HEIGHT / 2), 10);
    }
    return true;
}

// ---- the skulls: a piece dragged onto a neighbour swaps with it ----

struct Piece {
    int piece;
    int col, row;
};

// The pieces as the close-up shows them, by cell (6 row + column), and the cells' corners.
struct SkullsShown {
    Cells cells = Cells(12, -1);
    float width = 0.0f, height = 0.0f;
};
SkullsShown skullsOnScreen(MiniGamePlay& play) {
    using G = mg::MiniGameSkullsPuzzle;
    SkullsShown shown;
    const auto pieces = onScreen(play, "bug_skull_image", 2, 6);
    if (pieces.empty()) {
        return shown;
    }
    shown.width = pieces.front().right - pieces.front().left;
    shown.height = pieces.front().bottom - pieces.front().top;
    for (const PlacedPicture& p : pieces) {
        // Columns stand in pairs, a gap between the pairs.
        for (int col = 0; col < 6; ++col) {
            const float left = MiniGamePlay::canvasX(static_cast<float>(G::PIC_X)) + shown.width * static_cast<float>(col) +
                               static_cast<float>(G::BLOCK_GAP * (col / 2));
            const int row = static_cast<int>(std::floor((p.top + 1.0f - G::PIC_Y) / shown.height));
            if (std::fabs(p.left - left) < 1.0f && row >= 0 && row < 2) {
                shown.cells[static_cast<std::size_t>(row * 6 + col)] = p.frame;
            }
        }
    }
    return shown;
}

// Skull k put together in block k: each cell filled in turn, column by column, with its piece
// walked to it from where it lies (along its row to its column, then up or down), only through
// cells not yet filled.
bool assembleSkulls(MiniGamePlay& play) {
    using G = mg::MiniGameSkullsPuzzle;
    SkullsShown shown = skullsOnScreen(play);
    if (std::count(shown.cells.begin(), shown.cells.end(), -1) > 0) {
        return play.fail("not every piece is on show");
    }
    Cells& c = shown.cells;
    const auto centre = [&](int col, int row) {
        return core::misc::Vector2{static_cast<float>(G::PIC_X) + shown.width * (static_cast<float>(col) + 0.5f) +
                                       static_cast<float>(G::BLOCK_GAP * (col / 2)),
                                   static_cast<float>(G::PIC_Y) + shown.height * (static_cast<float>(row) + 0.5f)};
    };
    const auto swapTo = [&](int col, int row, int toCol, int toRow) {
        const core::misc::Vector2 a = centre(col, row);
        const core::misc::Vector2 b = centre(toCol, toRow);
        play.drag(a.x, a.y, b.x, b.y, 6, 12);
        std::swap(c[static_cast<std::size_t>(row * 6 + col)], c[static_cast<std::size_t>(toRow * 6 + toCol)]);
    };
    for (int col = 0; col < 6; ++col) {
        for (int row = 0; row < 2; ++row) {
            const int want = 4 * (col / 2) + 2 * row + col % 2;
            const int at = static_cast<int>(std::find(c.begin(), c.end(), want) - c.begin());
            int x = at % 6;
            int y = at / 6;
            if (x > col && y != row) {
                swapTo(x, y, x, row);
                y = row;
            }
            for (; x > col; --x) {
                swapTo(x, y, x - 1, y);
            }
            if (y != row) {
                swapTo(x, y, x, row);
            }
        }
    }
    return true;
}

// ---- the notes: read, then put away by a tap beside them ----

bool putAway(MiniGamePlay& play) {
    play.tap(-395.0f, 620.0f);
    return true;
}

std::vector<Case> cases() {
    const auto cap = C::SHIP_CAP_CODE_ARR;
    std::string window;
    for (int d : C::SHIP_WINDOW_CODE_ARR) {
        window += static_cast<char>('0' + d);
    }
    // The window's cycle has no start: begun at its third light.
    const std::string windowLater = window.substr(2) + window.substr(0, 2);
    Cells ballsHalfWay = {3, 1, 2, 1, 0, 4};
    Cells skullsHalfWay(mg::ModelSkullsPuzzle::INITIAL_STATE.begin(), mg::ModelSkullsPuzzle::INITIAL_STATE.end());
    std::swap(skullsHalfWay[0], skullsHalfWay[6]);
    return {
        {"code lock", C::MINI_GAME_CODE_LOCK_10, MiniGamePlay::dialCodeLock({0, 0, 0}, cap), C::STATE_LOCK_10},
        {"code lock half dialled", C::MINI_GAME_CODE_LOCK_10, MiniGamePlay::dialCodeLock({cap[0], 0, 7}, cap),
         C::STATE_LOCK_10, 1, {}, {{C::ARR_STATE_LOCK_10, {cap[0], 0, 7}}}},
        {"window keypad", C::MINI_GAME_LOCK_11, MiniGamePlay::typeOnKeypad(window), C::STATE_LOCK_11},
        {"window keypad from a later light", C::MINI_GAME_LOCK_11, MiniGamePlay::typeOnKeypad("7" + windowLater),
         C::STATE_LOCK_11},
        {"keypad", C::MINI_GAME_ELOCK_12, MiniGamePlay::typeOnKeypad(C::BOTTLE_CODE), C::STATE_LOCK_12},
        {"skulls", C::MINI_GAME_SKULLS_PUZZLE, assembleSkulls, C::STATE_SKULLS_PUZZLE_COMPLETED},
        {"skulls half way", C::MINI_GAME_SKULLS_PUZZLE, assembleSkulls, C::STATE_SKULLS_PUZZLE_COMPLETED, 1, {},
         {{C::ARR_STATE_SKULLS_PUZZLE, skullsHalfWay}}},
        {"bottle", C::MINI_GAME_BOTTLE, shake(40), C::STATE_BOTTLE_COMPLETED},
        {"bottle half shaken", C::MINI_GAME_BOTTLE, shake(20), C::STATE_BOTTLE_COMPLETED, 1,
         {{C::STATE_BOTTLE_PAPER_Y, 8 * 16}}},
        {"bottle's paper", C::MINI_GAME_BOTTLE_PAPER, putAway},
        {"colour balls", C::MINI_GAME_COLOR_BALLS, slideBalls, C::STATE_COLOR_BALLS_COMPLETED},
        {"colour balls half way", C::MINI_GAME_COLOR_BALLS, slideBalls, C::STATE_COLOR_BALLS_COMPLETED, 1, {},
         {{C::ARR_STATE_COLOR_BALLS, ballsHalfWay}}},
        {"pattern lock", C::MINI_GAME_LINES, drawPattern, C::STATE_LINES_COMPLETED},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level6MiniGames, 6, cases());

} // namespace
} // namespace com::velk::testing::level6
