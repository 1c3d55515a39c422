#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/elements/ElementBoxes.h"
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "core/misc/Types.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "support/harness/GameHarness.h"
#include "support/harness/PicturesOnScreen.h"

namespace com::velk::testing::level7 {

// What a player works out for the two board puzzles of the house, found by search rather than
// written down. The boards are read off the screen and judged by the rules as a player knows them,
// never by the puzzles' own code.
namespace solvers {

using Cell = std::pair<int, int>;
using TttBoard = std::array<std::array<int, 3>, 3>;
// For its cell values and the close-up's cell grid only.
using Ttt = quillmoor::scenes::game::level7::minigames::ModelTicTacToe;
using TttView = quillmoor::scenes::game::level7::minigames::MiniGameTicTacToe;

inline int& at(TttBoard& b, int x, int y) {
    return b[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}
inline int at(const TttBoard& b, int x, int y) {
    return b[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Three of the symbol in a column, a row or a diagonal.
inline bool line(const TttBoard& b, int symbol) {
    auto three = [&](int x0, int y0, int dx, int dy) {
        return at(b, x0, y0) == symbol && at(b, x0 + dx, y0 + dy) == symbol && at(b, x0 + 2 * dx, y0 + 2 * dy) == symbol;
    };
    for (int i = 0; i < 3; ++i) {
        if (three(i, 0, 0, 1) || three(0, i, 1, 0)) {
            return true;
        }
    }
    return three(0, 0, 1, 1) || three(2, 0, -1, 1);
}

inline bool full(const TttBoard& b) {
    for (const auto& column : b) {
        for (int v : column) {
            if (v == Ttt::EMPTY) {
                return false;
            }
        }
    }
    return true;
}

// How the computer weighs an empty cell for a symbol: 2 when the symbol there makes a line, 1 when a
// cell beside it (not across a corner) holds the symbol, else 0.
inline int weight(const TttBoard& b, int symbol, int x, int y) {
    TttBoard with = b;
    at(with, x, y) = symbol;
    if (line(with, symbol)) {
        return 2;
    }
    const int sides[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (const auto& d : sides) {
        const int nx = x + d[0];
        const int ny = y + d[1];
        if (nx >= 0 && ny >= 0 && nx < 3 && ny < 3 && at(b, nx, ny) == symbol) {
            return 1;
        }
    }
    return 0;
}

// Every cell the computer may take: it completes its own line first, else blocks the player's, else
// goes beside the player, else anywhere, a cell beside its own counting one more; a coin decides
// between cells of the best score, so each of them may be the one.
inline std::vector<Cell> cpuChoices(const TttBoard& board) {
    std::vector<Cell> best;
    int bestScore = 0;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (at(board, x, y) != Ttt::EMPTY) {
                continue;
            }
            const int own = weight(board, Ttt::CPU, x, y);
            const int opp = weight(board, Ttt::PLAYER, x, y);
            const int score = own == 2 ? 8 : (opp == 2 ? 6 : opp == 1 ? 3 : 1) + (own == 1 ? 1 : 0);
            if (score > bestScore) {
                bestScore = score;
                best.clear();
            }
            if (score == bestScore) {
                best.emplace_back(x, y);
            }
        }
    }
    return best;
}

// A move for the player that wins against every answer the computer may give, or none.
inline std::optional<Cell> winningMove(const TttBoard& board) {
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (at(board, x, y) != Ttt::EMPTY) {
                continue;
            }
            TttBoard mine = board;
            at(mine, x, y) = Ttt::PLAYER;
            if (line(mine, Ttt::PLAYER)) {
                return Cell{x, y};
            }
            if (full(mine)) {
                continue;
            }
            bool wins = true;
            for (const Cell& c : cpuChoices(mine)) {
                TttBoard answered = mine;
                at(answered, c.first, c.second) = Ttt::CPU;
                if (line(answered, Ttt::CPU) || full(answered) || !winningMove(answered)) {
                    wins = false;
                    break;
                }
            }
            if (wins) {
                return Cell{x, y};
            }
        }
    }
    return std::nullopt;
}

// Where the player's finger goes on the tic-tac-toe's cell.
inline core::misc::Vector2 tttCell(Cell c) {
    return {static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2 + TttView::CELLS_LEFT + TttView::CELL_WIDTH * c.first + 46),
            static_cast<float>(TttView::CELLS_TOP + TttView::CELL_HEIGHT * c.second + 45)};
}

// The tic-tac-toe as the frame last drawn shows it: each symbol's picture (the player's first, the
// computer's second) on its cell.
inline TttBoard tttOnScreen(const platform::headless::RecordingRenderDevice& device,
                            const core::graphics::TexturesAtlas& atlas) {
    TttBoard b{};
    for (const PlacedPicture& p : picturesOnScreen(device, atlas, "big_ttt_symbol", 2, 1)) {
        const core::misc::Vector2 c = p.centre();
        const int x = static_cast<int>(std::floor(
            (c.x - static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2 + TttView::CELLS_LEFT)) / TttView::CELL_WIDTH));
        const int y = static_cast<int>(std::floor((c.y - static_cast<float>(TttView::CELLS_TOP)) / TttView::CELL_HEIGHT));
        if (x >= 0 && y >= 0 && x < 3 && y < 3) {
            at(b, x, y) = p.frame == 0 ? Ttt::PLAYER : Ttt::CPU;
        }
    }
    return b;
}

// The knight's board as the frame last drawn shows it: 1 where a pawn stands, and the knight's square.
using KnightBoard = std::array<std::array<int, 4>, 4>;
struct KnightOnScreen {
    KnightBoard pawns{};
    Cell knight{-1, -1};
    int pawnsLeft() const {
        int n = 0;
        for (const auto& column : pawns) {
            for (int v : column) {
                n += v;
            }
        }
        return n;
    }
};
inline KnightOnScreen knightOnScreen(const platform::headless::RecordingRenderDevice& device,
                                     const core::graphics::TexturesAtlas& atlas) {
    using Horse = quillmoor::scenes::game::level7::minigames::MiniGameHorse;
    const float left = static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2 + Horse::SQUARES_LEFT);
    auto square = [&](float x, float y) {
        return Cell{static_cast<int>(std::floor((x - left) / Horse::SQUARE_WIDTH)),
                    static_cast<int>(std::floor((y - static_cast<float>(Horse::SQUARES_TOP)) / Horse::SQUARE_HEIGHT))};
    };
    auto inside = [](Cell c) { return c.first >= 0 && c.second >= 0 && c.first < 4 && c.second < 4; };
    KnightOnScreen seen;
    for (const PlacedPicture& p : picturesOnScreen(device, atlas, "big_chess_pawn")) {
        const Cell c = square(p.centre().x, p.centre().y);
        if (inside(c)) {
            seen.pawns[static_cast<std::size_t>(c.first)][static_cast<std::size_t>(c.second)] = 1;
        }
    }
    // The knight stands on its square, its feet in the square's lower half.
    for (const PlacedPicture& p : picturesOnScreen(device, atlas, "big_chess_horse")) {
        const Cell c = square(p.centre().x, p.bottom - static_cast<float>(Horse::SQUARE_HEIGHT) / 2.0f);
        if (inside(c)) {
            seen.knight = c;
        }
    }
    return seen;
}

// Where the player's finger goes on the knight's square.
inline core::misc::Vector2 knightSquare(Cell c) {
    using Horse = quillmoor::scenes::game::level7::minigames::MiniGameHorse;
    return {static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2 + Horse::SQUARES_LEFT + Horse::SQUARE_WIDTH * c.first + 40),
            static_cast<float>(Horse::SQUARES_TOP + Horse::SQUARE_HEIGHT * c.second + 40)};
}

// The knight's squares, in order, from its square that land on every square still holding a pawn
// (cleared squares may be crossed again), in as few moves as the board allows up to maxMoves.
inline std::vector<Cell> knightTour(const KnightBoard& board, Cell from, int maxMoves = 20) {
    std::vector<Cell> path;
    std::function<bool(KnightBoard&, Cell, int)> search = [&](KnightBoard& b, Cell here, int left) -> bool {
        int pawns = 0;
        for (const auto& column : b) {
            for (int v : column) {
                pawns += v > 0 ? 1 : 0;
            }
        }
        if (pawns == 0) {
            return true;
        }
        if (pawns > left) {
            return false;
        }
        static constexpr int JUMPS[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
        for (const auto& j : JUMPS) {
            const Cell to{here.first + j[0], here.second + j[1]};
            if (to.first < 0 || to.second < 0 || to.first > 3 || to.second > 3) {
                continue;
            }
            int& square = b[static_cast<std::size_t>(to.first)][static_cast<std::size_t>(to.second)];
            const int was = square;
            square = 0;
            path.push_back(to);
            if (search(b, to, left - 1)) {
                return true;
            }
            path.pop_back();
            square = was;
        }
        return false;
    };
    for (int limit = 1; limit <= maxMoves; ++limit) {
        auto b = board;
        b[static_cast<std::size_t>(from.first)][static_cast<std::size_t>(from.second)] = 0;
        path.clear();
        if (search(b, from, limit)) {
            return path;
        }
    }
    return {};
}

// Plays the knight puzzle on show as a player would: reads the board off the screen, taps the
// squares of the shortest tour over the pawns, one hop at a time (at most hops of them), and looks
// again. "" when the board then shows no pawn (or the hops were made), else why.
inline std::string playKnight(GameHarness& h, const core::graphics::TexturesAtlas& atlas, std::size_t hops = 64) {
    using Horse = quillmoor::scenes::game::level7::minigames::MiniGameHorse;
    h.frames(1);
    const KnightOnScreen start = knightOnScreen(h.host.device, atlas);
    if (start.knight.first < 0) {
        return "no knight on show";
    }
    const std::vector<Cell> tour = knightTour(start.pawns, start.knight);
    if (tour.empty()) {
        return "no tour over the " + std::to_string(start.pawnsLeft()) + " pawns on show";
    }
    const std::size_t made = std::min(hops, tour.size());
    for (std::size_t i = 0; i < made; ++i) {
        const core::misc::Vector2 at = knightSquare(tour[i]);
        h.tap(at.x, at.y);
        h.frames(Horse::MOVE_TIME);
    }
    const KnightOnScreen end = knightOnScreen(h.host.device, atlas);
    if (end.knight != tour[made - 1]) {
        return "the knight did not follow the taps";
    }
    return end.pawnsLeft() == 0 || made < tour.size() ? "" : std::to_string(end.pawnsLeft()) + " pawns are left on show";
}

// Plays the tic-tac-toe on show as a player would: reads the board off the screen, takes a cell that
// wins whatever the computer answers, waits for the answer and looks again. "" when the board shows a
// line of the player's with the winning stroke drawn over it (or the moves were made), else why.
inline std::string playTicTacToe(GameHarness& h, const core::graphics::TexturesAtlas& atlas, int moves = 5) {
    h.frames(1);
    for (int move = 0; move <= 5; ++move) {
        if (move == moves) {
            return "";
        }
        if (picturesOnScreen(h.host.device, atlas, "big_ttt_bg").empty()) {
            return "the board closed before it showed a win";
        }
        const TttBoard seen = tttOnScreen(h.host.device, atlas);
        if (line(seen, Ttt::PLAYER)) {
            return picturesOnScreen(h.host.device, atlas, "big_ttt_line").empty() ? "a line of the player's, no stroke over it" : "";
        }
        if (line(seen, Ttt::CPU) || full(seen)) {
            return "the board shows a lost or drawn game";
        }
        const auto cell = winningMove(seen);
        if (!cell) {
            return "no winning move is left on the board shown";
        }
        const core::misc::Vector2 at = tttCell(*cell);
        h.tap(at.x, at.y);
        // The move is judged, then the computer answers and its move is judged in turn.
        h.frames(2 * TttView::MOVE_TIME + 2);
    }
    return "the game was not won in five moves";
}

// Where the player's finger goes on the trap's close-ups, in canvas units.
inline float halfWidth() {
    return static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2);
}
// The keypad's key for digit 1-9.
inline core::misc::Vector2 keypadKey(int digit) {
    return {halfWidth() - 140.0f + 94.0f * static_cast<float>((digit - 1) % 3) + 46.0f,
            206.0f + 94.0f * static_cast<float>((digit - 1) / 3) + 46.0f};
}
// The drag that turns disc `disc` of the code lock from `from` to `digit`: down counts up, up counts
// down, whichever is shorter (none when it shows the digit already). The x, the start and end y.
struct DiscDrag {
    float x;
    float fromY;
    float toY;
};
inline std::optional<DiscDrag> discDrag(int disc, int digit, int shown = 0) {
    const int turns = ((digit - shown) % 10 + 10) % 10;
    if (turns == 0) {
        return std::nullopt;
    }
    const float moved = turns < 5 ? 80.0f * static_cast<float>(turns) : -80.0f * static_cast<float>(10 - turns);
    const float from = moved > 0 ? 260.0f : 420.0f;
    return DiscDrag{halfWidth() - 150.0f + 103.0f * static_cast<float>(disc) + 50.0f, from, from + moved};
}
// A point on the switch's wheel at the angle in degrees, clockwise from the right.
inline core::misc::Vector2 wheelPoint(float degrees) {
    using Switch = quillmoor::scenes::game::level7::minigames::MiniGameTrapSwitch;
    const float a = degrees * 3.14159265f / 180.0f;
    return {halfWidth() + Switch::WHEEL_X + 80.0f * std::cos(a), Switch::WHEEL_Y + 80.0f * std::sin(a)};
}


// The crane's controls worked by one finger through the game's input: the big wheel turned round its
// centre a little each frame, the lever held pushed towards where the trolley should go, and a tap
// where the hook meets a box's ring, which hooks the box or lets it go. The crane must be on screen.
class CraneHands {
public:
    using Boxes = quillmoor::scenes::game::level7::elements::ElementBoxes;
    static constexpr float WHEEL_RADIUS = 30.0f;
    static constexpr float LEVER_X = Boxes::PULT_X;
    static constexpr float LEVER_Y = Boxes::PULT_Y;

    CraneHands(GameHarness& harness, const quillmoor::scenes::game::Game& game, const Boxes& crane)
        : h(harness), g(game), b(crane) {}

    float screenX(float localX) const { return static_cast<float>(g.getDrawX(b.getX())) + localX; }
    core::misc::Vector2 wheelPoint(float degrees) const {
        const float a = degrees * 3.14159265f / 180.0f;
        return {screenX(Boxes::WHEEL_X) + WHEEL_RADIUS * std::cos(a), Boxes::WHEEL_Y + WHEEL_RADIUS * std::sin(a)};
    }
    // Turns the wheel until it stands within 2 degrees of the target or stops turning (the hook or
    // its box rests on something). False when the wheel did not take the finger or kept turning
    // after it was lifted.
    bool turnWheelTo(int target) {
        const core::misc::Vector2 start = wheelPoint(static_cast<float>(b.getRotation()));
        h.press(start.x, start.y);
        if (!b.isRotating()) {
            return false;
        }
        int last = b.getRotation();
        int stuck = 0;
        for (int i = 0; i < 300 && std::abs(target - b.getRotation()) > 2 && stuck < 5; ++i) {
            const int step = std::clamp(target - b.getRotation(), -20, 20);
            const core::misc::Vector2 p = wheelPoint(static_cast<float>(b.getRotation() + step));
            h.moveTo(p.x, p.y);
            stuck = b.getRotation() == last ? stuck + 1 : 0;
            last = b.getRotation();
        }
        const core::misc::Vector2 end = wheelPoint(static_cast<float>(b.getRotation()));
        h.release(end.x, end.y);
        return !b.isRotating();
    }
    // Holds the lever pushed until the trolley stands within 2 units of the target or stops; false
    // when the lever did not take the finger or kept it.
    bool moveTrolleyTo(float target) {
        const float lx = screenX(LEVER_X);
        h.press(lx, LEVER_Y);
        if (!b.isPultDragged()) {
            return false;
        }
        float last = b.getWheelPosition().x;
        int stuck = 0;
        for (int i = 0; i < 300 && std::abs(target - b.getWheelPosition().x) >= 2.0f && stuck < 5; ++i) {
            h.moveTo(lx + (target > b.getWheelPosition().x ? 25.0f : -25.0f), LEVER_Y);
            stuck = b.getWheelPosition().x == last ? stuck + 1 : 0;
            last = b.getWheelPosition().x;
        }
        h.release(lx, LEVER_Y);
        return !b.isPultDragged();
    }
    // A tap where the hook and the box's ring overlap.
    void tapHookOnRing(int boxId) {
        const core::misc::Vector2 hook = b.getHookPosition();
        const auto& box = b.getBox(boxId);
        const float ringY = box.y + 10.0f;
        const float hookY = hook.y + 40.0f;
        h.tap(screenX(static_cast<float>(static_cast<int>((hook.x + box.x) / 2.0f))),
              static_cast<float>(static_cast<int>((ringY + hookY) / 2.0f)));
    }

private:
    GameHarness& h;
    const quillmoor::scenes::game::Game& g;
    const Boxes& b;
};

} // namespace solvers
} // namespace com::velk::testing::level7
