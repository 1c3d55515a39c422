#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "Level2Solutions.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/minigames/MiniGameBalance.h"
#include "app/scenes/game/level2/minigames/MiniGameElephant.h"
#include "app/scenes/game/level2/minigames/MiniGameTicket.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "core/misc/Math.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"

// Every puzzle of level 2 won by play alone: opened from its first layout (and from a stored part-way
// one where it keeps its progress), then only taps and drags on its board until it closes itself.
namespace com::velk::testing::level2 {
namespace {

namespace mg = quillmoor::scenes::game::level2::minigames;
using C = quillmoor::scenes::game::level2::Level2Constants;
using Case = MiniGamePlay::Case;
using solutions::TurnSearch;

// ---- the balance monkey's arrows ----

// Each arrow swiped its way once it has slid into the zone in the middle.
bool swipeTheArrows(MiniGamePlay& play) {
    const auto* g = play.shown<mg::MiniGameBalance>();
    if (g == nullptr) {
        return play.fail("the arrows are not on show");
    }
    // Longer than a tap may go.
    const float dx[] = {150.0f, 0.0f, -150.0f, 0.0f};
    const float dy[] = {0.0f, 150.0f, 0.0f, -150.0f};
    for (int i = 0; i < mg::MiniGameBalance::ARROWS; ++i) {
        const auto& arrow = g->getButtons()[static_cast<std::size_t>(i)];
        if (!play.waitUntil([&] { return !play.isOpen() || arrow.x < static_cast<float>(mg::MiniGameBalance::DIST) - 30.0f; },
                            300, "arrow " + std::to_string(i) + " never reached the zone")) {
            return false;
        }
        if (!play.isOpen()) {
            return play.fail("the game closed before arrow " + std::to_string(i));
        }
        const int dir = mg::MiniGameBalance::DIRECTIONS[static_cast<std::size_t>(i)];
        play.drag(0.0f, 320.0f, dx[dir], 320.0f + dy[dir], 2, 0);
    }
    return true;
}

// ---- the juggling ----

MiniGamePlay::Moves juggleFrom(unsigned seed) {
    return [seed](MiniGamePlay& play) {
        core::misc::Math::seed(seed);
        const auto* g = play.shown<solutions::BallGame>();
        return g != nullptr ? solutions::juggle(play, *g, 20000, 0) : play.fail("the juggling is not on show");
    };
}

// ---- the wheel of parts ----

// The parts tapped in at the turns where their slots face them: 0 2 3 5 at 135, 1 6 at 225, 4 7 at
// 45; from `done` parts on.
MiniGamePlay::Moves fillTheWheel(std::size_t done) {
    return [done](MiniGamePlay& play) {
        struct Move {
            float turn;
            int position;
        };
        const Move moves[] = {{140.0f, 0}, {0.0f, 2}, {0.0f, 3}, {0.0f, 5}, {92.0f, 1},
                              {0.0f, 6},   {-175.0f, 4}, {0.0f, 7}};
        for (std::size_t i = done; i < std::size(moves); ++i) {
            if (moves[i].turn != 0.0f) {
                solutions::turnBox1Wheel(play, moves[i].turn);
            }
            solutions::tapBox1Position(play, moves[i].position);
        }
        return true;
    };
}

// ---- the rotating balls ----

// The shortest turns from the first layout, searched once.
const std::vector<int>& box2Taps() {
    static const std::vector<int> taps = [] {
        std::vector<int> found = TurnSearch::solve(mg::ModelBox2::INITIAL_STATE, mg::ModelBox2::TARGET_STATE);
        // None, or the search's mark for no way at all.
        return found.empty() || found[0] < 0 ? std::vector<int>{} : found;
    }();
    return taps;
}

// A button (column i, row j) turns its 2 x 2 block of balls one step clockwise.
bool tapButton(MiniGamePlay& play, int button) {
    solutions::tapBox2Button(play, button / 3, button % 3);
    return true;
}

// ---- the elephant's balls ----

// Every ball that has come back down into view is tapped where it will be a frame on; whatever is let
// fall starts the waves over, so the player plays on.
bool popTheBalls(MiniGamePlay& play) {
    core::misc::Math::seed(7);
    const auto* g = play.shown<mg::MiniGameElephant>();
    if (g == nullptr) {
        return play.fail("the elephant is not on show");
    }
    for (int frame = 0; frame < 20000; ++frame) {
        if (!play.isOpen() || play.slot(C::STATE_ELEPHANT_COMPLETED) == 1) {
            return true;
        }
        const core::misc::PhysicsObject* falling = nullptr;
        for (const auto& ball : g->getBalls()) {
            if (ball.active && ball.liveTime == 0 && ball.y >= 20.0f && (falling == nullptr || ball.y > falling->y)) {
                falling = &ball;
            }
        }
        if (falling == nullptr) {
            play.wait(1);
            continue;
        }
        play.tap(falling->x + falling->speedX, falling->y + falling->speedY, 0);
    }
    return play.fail("the bar was never filled");
}

// ---- the ticket machine ----

constexpr float PI = std::numbers::pi_v<float>;

// The crank wound in from where it stands until the key's ticket is out, then the key taken.
MiniGamePlay::Moves crankAndTakeKey(int rotation) {
    return [rotation](MiniGamePlay& play) {
        const auto* g = play.shown<mg::MiniGameTicket>();
        if (g == nullptr) {
            return play.fail("the ticket machine is not on show");
        }
        const auto at = [](float degrees) {
            const float a = degrees * PI / 180.0f;
            return core::misc::Vector2{mg::MiniGameTicket::HANDLE_RADIUS * std::cos(a),
                                       static_cast<float>(mg::MiniGameTicket::WHEEL_Y) +
                                           mg::MiniGameTicket::HANDLE_RADIUS * std::sin(a)};
        };
        float angle = static_cast<float>(rotation);
        auto p = at(angle);
        play.press(p.x, p.y);
        // The key's ticket, 26th on the tape, shows from about -2100 on.
        while (angle > -2300.0f) {
            angle -= 10.0f;
            p = at(angle);
            play.moveTo(p.x, p.y);
        }
        play.release(p.x, p.y);
        if (!g->keyTicketShown()) {
            return play.fail("the key's ticket did not come out");
        }
        const auto grab = g->keyGrabPoint();
        play.tap(grab.x - MiniGamePlay::canvasX(0.0f), grab.y);
        return true;
    };
}

std::vector<Case> cases() {
    constexpr std::size_t ALL = 1000;
    return {
        {"keypad", C::MINI_GAME_ELOCK_12, MiniGamePlay::typeOnKeypad(C::TREE_CODE), C::STATE_ELOCK_12},
        {"balance arrows", C::MINI_GAME_BALANCE, swipeTheArrows, C::STATE_BALANCE_COMPLETED},
        {"juggling", C::MINI_GAME_BALL, juggleFrom(11), C::STATE_BALL_COMPLETED},
        {"juggling with three stars caught", C::MINI_GAME_BALL, juggleFrom(12), C::STATE_BALL_COMPLETED, 1, {},
         {{C::ARR_STATE_BALL_STARS, {1, 0, 0, 1, 0, 0, 0, 1, 0}}}},
        {"wheel of parts", C::MINI_GAME_BOX1, fillTheWheel(0), C::STATE_BOX1_COMPLETED},
        {"wheel of parts with two in", C::MINI_GAME_BOX1, fillTheWheel(2), C::STATE_BOX1_COMPLETED, 1,
         {{C::STATE_BOX1_WHEEL_ROTATION, 135}}, {{C::ARR_STATE_BOX1, {0, 0, 0, 0, 0, 1, 0, 1}}}},
        {"rotating balls", C::MINI_GAME_BOX2, stepsOf(&box2Taps, 0, ALL, tapButton), C::STATE_BOX2_COMPLETED},
        {"rotating balls half turned", C::MINI_GAME_BOX2, stepsOf(&box2Taps, 5, ALL, tapButton), C::STATE_BOX2_COMPLETED, 1, {}, {},
         stepsOf(&box2Taps, 0, 5, tapButton)},
        {"elephant", C::MINI_GAME_ELEPHANT, popTheBalls, C::STATE_ELEPHANT_COMPLETED},
        {"ticket machine", C::MINI_GAME_TICKET, crankAndTakeKey(0), C::STATE_TICKET_KEY_TAKEN},
        {"ticket machine part wound", C::MINI_GAME_TICKET, crankAndTakeKey(-1000), C::STATE_TICKET_KEY_TAKEN, 1,
         {{C::STATE_TICKET_TAPE_ROTATION, -1000}}},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level2MiniGames, 2, cases());

} // namespace
} // namespace com::velk::testing::level2
