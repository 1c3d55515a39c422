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
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::level7 {

// What a player works out for the two board puzzles of the house, found by search rather than
// written down.
namespace solvers {

using Cell = std::pair<int, int>;
using TttBoard = std::array<std::array<int, 3>, 3>;
using Ttt = quillmoor::scenes::game::level7::minigames::ModelTicTacToe;

// Every cell the computer may take on the board (all the cells of the best score: each of them can
// win the coin tosses), scored by the model's own neighbour counts.
inline std::vector<Cell> cpuChoices(Ttt& model, const TttBoard& board) {
    const TttBoard saved = model.field;
    model.field = board;
    std::vector<Cell> best;
    int bestScore = 0;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != Ttt::EMPTY) {
                continue;
            }
            const int own = model.checkNearSymbolsCount(Ttt::CPU, x, y);
            const int opp = model.checkNearSymbolsCount(Ttt::PLAYER, x, y);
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
    model.field = saved;
    return best;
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

inline bool line(Ttt& model, const TttBoard& b, int symbol) {
    const TttBoard saved = model.field;
    model.field = b;
    const bool done = model.checkLineCompleted(symbol);
    model.field = saved;
    return done;
}

// A move for the player that wins against every answer the computer may give, or none.
inline std::optional<Cell> winningMove(Ttt& model, const TttBoard& board) {
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != Ttt::EMPTY) {
                continue;
            }
            TttBoard mine = board;
            mine[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = Ttt::PLAYER;
            if (line(model, mine, Ttt::PLAYER)) {
                return Cell{x, y};
            }
            if (full(mine)) {
                continue;
            }
            bool wins = true;
            for (const Cell& c : cpuChoices(model, mine)) {
                TttBoard answered = mine;
                answered[static_cast<std::size_t>(c.first)][static_cast<std::size_t>(c.second)] = Ttt::CPU;
                if (line(model, answered, Ttt::CPU) || full(answered) || !winningMove(model, answered)) {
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

// The knight's squares, in order, from its square that land on every square still holding a pawn
// (cleared squares may be crossed again), in as few moves as the board allows up to maxMoves.
inline std::vector<Cell> knightTour(const std::array<std::array<int, 4>, 4>& board, Cell from, int maxMoves = 20) {
    std::vector<Cell> path;
    std::function<bool(std::array<std::array<int, 4>, 4>&, Cell, int)> search =
        [&](std::array<std::array<int, 4>, 4>& b, Cell at, int left) -> bool {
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
            const Cell to{at.first + j[0], at.second + j[1]};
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
