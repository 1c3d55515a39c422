#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/elements/ElementPinball.h"
#include "core/misc/Math.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"
#include "support/LogCapture.h"
#include "app/scenes/game/level1/l1pinball/RoomFixture.h"

namespace com::velk::testing::game::level1room {
namespace {

using C = l1::Level1Constants;
using l1::Level1Elements;
using l1::elements::ElementPinball;

// The lever's handle circle and the middle of the launch lane circles, element-local.
constexpr Vector2 STICK{109, 461};
constexpr Vector2 LANE{-5, 512};

class L1RoomPinball : public RoomFixture {
public:
    void openWithBall(std::map<int, int> slots = {}) {
        slots[C::STATE_PINBALL_BALL_PLACED] = 1;
        open(Level1Elements::KIND_PINBALL, slots);
    }
    ElementPinball& pinball() { return as<ElementPinball>(); }

    // A pull of the lever: press on the handle, drag down by `down` units, let go.
    void pull(float down) {
        rig.press(sx(STICK.x), STICK.y);
        rig.moveTo(sx(STICK.x), STICK.y + down * 0.5f);
        rig.moveTo(sx(STICK.x), STICK.y + down);
        rig.release(sx(STICK.x), STICK.y + down);
    }

    // The ball resting against the right bumper for one step, so that the step counts one hit.
    void bumpOnce() {
        auto& ball = pinball().getBall();
        ball.x = 30.0f + 28.0f;
        ball.y = 368.0f;
        ball.xSpeed = 0.0f;
        ball.ySpeed = 0.0f;
        rig.frames(1);
    }
    // The machine built again from the stored slots, as a reopened room builds it, with the ball in
    // and the key not yet won; the room's pictures stay loaded.
    void rebuildWithBall() {
        game->setState(C::STATE_PINBALL_BALL_PLACED, 1);
        game->setState(C::STATE_PINBALL_COMPLETED, 0);
        auto* room = static_cast<l1::Level1*>(game->getLevel());
        const int x = element->getX();
        element = nullptr;
        room->elementsList->clear();
        room->elementsList->add(Level1Elements::KIND_PINBALL, x, 0);
        element = room->elementsList->findElement(Level1Elements::KIND_PINBALL);
        ASSERT_NE(element, nullptr);
    }
    // Frames until the ball is back in the launch lane (or the key is out), calling `each` after
    // every frame; the number of frames it took.
    template <class F>
    int playOut(int most, F&& each) {
        auto& p = pinball();
        for (int f = 1; f <= most; ++f) {
            rig.frames(1);
            each();
            if ((f > 5 && p.getBall().y > ElementPinball::LANE_RETURN_Y && std::fabs(p.getBall().ySpeed) < 5.0f) ||
                p.isKeySearched()) {
                return f;
            }
        }
        return most;
    }
    // Frames until the ball lies still in the launch lane, as a player waits for it before pulling.
    void restInLane() {
        const auto& ball = pinball().getBall();
        for (int f = 0; f < 300; ++f) {
            if (ball.y > ElementPinball::LANE_RETURN_Y && ball.getSpeed() < 0.5f) {
                return;
            }
            rig.frames(1);
        }
    }
    // Whether the ball's centre lies on the table: inside the hit map's rectangle and not in its walls.
    bool onTable() {
        const auto& world = pinball().getPhysics();
        const auto& ball = pinball().getBall();
        const float left = static_cast<float>(world.mapX);
        const float top = static_cast<float>(world.mapY);
        return ball.x > left && ball.x < left + static_cast<float>(world.getHitMapColumns()) && ball.y > top &&
               ball.y < top + static_cast<float>(world.getHitMapRows()) && !world.checkMapCollision(ball.x, ball.y);
    }
    void backToLane() {
        auto& ball = pinball().getBall();
        ball.x = 0.0f;
        ball.y = 513.0f;
        ball.xSpeed = 0.0f;
        ball.ySpeed = 0.0f;
        rig.frames(1);
    }
};

TEST_F(L1RoomPinball, TheBallRestsInTheLaneUntilShot) {
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    rig.frames(60);
    const auto& ball = pinball().getBall();
    EXPECT_GT(ball.y, ElementPinball::LANE_RETURN_Y);
    EXPECT_LT(std::fabs(ball.ySpeed), 5.0f);
    EXPECT_LT(std::fabs(ball.x), 14.0f);
    EXPECT_EQ(pinball().getScoreTarget(), 0);
}

TEST_F(L1RoomPinball, PullOfFiftyUnitsShootsAtTwentyTwoAndAHalfWithoutMovingThePanorama) {
    core::misc::Math::seed(11);
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    rig.frames(30);
    const float levelX = game->getLevelBaseX();
    rig.press(sx(STICK.x), STICK.y);
    EXPECT_TRUE(pinball().isStickDragged());
    EXPECT_FALSE(game->swipeAllowed);
    EXPECT_EQ(plays("click"), 1);
    rig.moveTo(sx(STICK.x) - 30.0f, STICK.y + 50.0f);
    EXPECT_FLOAT_EQ(pinball().getStickRotation(), 0.0f) << "50 units down turns the lever to 0 degrees";
    rig.release(sx(STICK.x) - 30.0f, STICK.y + 50.0f);
    EXPECT_FLOAT_EQ(pinball().getPower(), 45.0f);
    EXPECT_FLOAT_EQ(pinball().getBall().ySpeed, -22.5f);
    EXPECT_LE(std::fabs(pinball().getBall().xSpeed), 2.0f);
    EXPECT_EQ(plays("pinball_start"), 1);
    EXPECT_TRUE(game->swipeAllowed);
    rig.frames(10);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), levelX) << "neither dragged nor flung";
    EXPECT_LT(pinball().getBall().y, 420.0f) << "the ball went up the table";
}

TEST_F(L1RoomPinball, PullsThatDoNotShoot) {
    struct Case {
        const char* what;
        bool ballPlaced;
        bool won;
        float down;
        int starts, swaps;
    };
    const Case cases[] = {
        {"a drag up leaves the lever at rest", true, false, -60.0f, 0, 0},
        {"without the ball", false, false, 60.0f, 0, 1},
        {"after the win", true, true, 60.0f, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Room room;
        std::map<int, int> slots;
        slots[C::STATE_PINBALL_BALL_PLACED] = k.ballPlaced ? 1 : 0;
        slots[C::STATE_PINBALL_COMPLETED] = k.won ? 1 : 0;
        slots[C::STATE_PINBALL_KEY_TAKEN] = k.won ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(room.open(Level1Elements::KIND_PINBALL, slots));
        auto& p = room.as<ElementPinball>();
        room.rig.frames(30);
        const float restY = p.getBall().y;
        room.rig.press(room.sx(STICK.x), STICK.y);
        room.rig.moveTo(room.sx(STICK.x), STICK.y + k.down);
        room.rig.release(room.sx(STICK.x), STICK.y + k.down);
        EXPECT_EQ(room.plays("pinball_start"), k.starts);
        EXPECT_EQ(room.plays("swap"), k.swaps);
        room.rig.frames(5);
        EXPECT_NEAR(p.getBall().y, restY, 2.0f);
    }
}

TEST_F(L1RoomPinball, APanoramaDragPassingOverTheLeverDoesNotTakeHoldOfIt) {
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    rig.frames(30);
    const float restY = pinball().getBall().y;
    // Down from above the handle, across it and past it.
    rig.press(sx(STICK.x), STICK.y - 90.0f);
    rig.moveTo(sx(STICK.x), STICK.y - 40.0f);
    rig.moveTo(sx(STICK.x), STICK.y);
    EXPECT_FALSE(pinball().isStickDragged());
    EXPECT_TRUE(game->swipeAllowed);
    rig.moveTo(sx(STICK.x), STICK.y + 60.0f);
    rig.release(sx(STICK.x), STICK.y + 60.0f);
    EXPECT_EQ(plays("pinball_start"), 0);
    EXPECT_FLOAT_EQ(pinball().getStickRotation(), ElementPinball::STICK_REST);
    rig.frames(5);
    EXPECT_NEAR(pinball().getBall().y, restY, 2.0f);
}

TEST_F(L1RoomPinball, TwentyFourHitsAndTheLaneStartOverTwentyFiveWin) {
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    for (int i = 1; i <= 24; ++i) {
        bumpOnce();
        ASSERT_EQ(pinball().getScoreTarget(), i);
    }
    EXPECT_EQ(plays("pinball_hit"), 24);
    EXPECT_FLOAT_EQ(pinball().getScore(), 24.0f) << "a rising count is shown at once";
    EXPECT_EQ(plays("oops"), 0);

    backToLane();
    EXPECT_EQ(pinball().getScoreTarget(), 0);
    EXPECT_EQ(plays("oops"), 1);
    // The shown number comes back over several frames.
    rig.frames(1);
    const float afterOne = pinball().getScore();
    EXPECT_GT(afterOne, 1.0f);
    EXPECT_LT(afterOne, 24.0f);
    rig.frames(30);
    EXPECT_LT(pinball().getScore(), 1.0f);
    EXPECT_EQ(plays("oops"), 1) << "an empty run ends silently";
    EXPECT_FALSE(pinball().isKeySearched());

    for (int i = 1; i <= 25; ++i) {
        bumpOnce();
    }
    EXPECT_TRUE(pinball().isKeySearched());
    EXPECT_EQ(pinball().getScoreTarget(), 25);
    EXPECT_EQ(slot(C::STATE_PINBALL_COMPLETED), 1);
    EXPECT_EQ(plays("complete"), 1);
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_GT(pinball().getWinTime(), 0);
    EXPECT_TRUE(pinball().getItemKey().isActive());
    bumpOnce();
    EXPECT_EQ(pinball().getScoreTarget(), 25) << "the count stops at 25";
    EXPECT_EQ(plays("complete"), 1);
}

TEST_F(L1RoomPinball, TwoBumpersTouchedInOneStepCountTwo) {
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    // Against the right bumper and close enough to the left one to count it as well.
    auto& ball = pinball().getBall();
    ball.x = 2.0f;
    ball.y = 368.0f;
    ball.xSpeed = 0.0f;
    ball.ySpeed = 0.0f;
    rig.frames(1);
    EXPECT_EQ(pinball().getScoreTarget(), 2);
    EXPECT_EQ(plays("pinball_hit"), 2);
}

TEST_F(L1RoomPinball, TheHelpsSkipReleasesTheKeyTheNextFrameQuietly) {
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    game->setState(C::STATE_PINBALL_COMPLETED, 1);
    EXPECT_FALSE(pinball().isKeySearched());
    rig.frames(1);
    EXPECT_TRUE(pinball().isKeySearched());
    EXPECT_TRUE(pinball().getItemKey().isActive());
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_EQ(plays("complete"), 0);
    EXPECT_EQ(pinball().getWinTime(), 0) << "no fast lamps";
}

TEST_F(L1RoomPinball, RodAndBallAreTakenAndPutInByTaps) {
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_PINBALL));
    auto& p = pinball();
    EXPECT_FALSE(hit(LANE.x, LANE.y)) << "nothing to put in";
    rig.tap(sx(-135.0f), 535.0f);
    EXPECT_TRUE(p.isRodTaken());
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_ROD});
    EXPECT_EQ(slot(C::STATE_ROD_TAKEN), 1);
    EXPECT_FALSE(hit(-135.0f, 535.0f)) << "the rod is gone";

    select({C::INVENTORY_ROD, C::INVENTORY_BALL}, C::INVENTORY_BALL);
    rig.tap(sx(LANE.x), LANE.y);
    EXPECT_TRUE(p.isBallPlaced());
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_ROD});
    EXPECT_EQ(slot(C::STATE_PINBALL_BALL_PLACED), 1);
    EXPECT_EQ(plays("item_pick"), 2);
}

// Pulls to the bottom of the screen and beyond (power 74 to 84), replayed from a seed: the ball stays
// on the table in every frame and is never found outside it.
TEST_F(L1RoomPinball, HardThrowsNeverLeaveTheTable) {
    core::misc::Math::seed(66);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    ASSERT_TRUE(pinball().getPhysics().hasHitMap());
    const float pulls[] = {180.0f, 240.0f, 300.0f, 420.0f};
    int shots = 0;
    int offFrames = 0;
    float highest = 1e9f;
    for (; shots < 200; ++shots) {
        pull(pulls[shots % 4]);
        ASSERT_GT(pinball().getPower(), 73.0f);
        playOut(1800, [&] {
            offFrames += onTable() ? 0 : 1;
            highest = std::min(highest, pinball().getBall().y);
        });
        if (pinball().isKeySearched()) {
            ASSERT_NO_FATAL_FAILURE(rebuildWithBall());
            rig.frames(30);
        }
    }
    EXPECT_EQ(offFrames, 0);
    EXPECT_EQ(log.count("left the table"), 0) << "after " << shots << " shots";
    EXPECT_LT(highest, 250.0f) << "the shots went up the table";
}

// A ball found off the table (put there from outside: past a wall, inside one, or nowhere) is back
// in the launch lane in the same frame, the run over, and the next pull shoots it.
TEST_F(L1RoomPinball, ABallFoundOffTheTableIsPutBackInTheLane) {
    const Vector2 places[] = {{200.0f, 300.0f}, {-130.0f, 300.0f}, {0.0f, 900.0f}, {std::nanf(""), 300.0f}};
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    for (const Vector2 at : places) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
        LogCapture log;
        bumpOnce();
        ASSERT_EQ(pinball().getScoreTarget(), 1);
        auto& ball = pinball().getBall();
        ball.x = at.x;
        ball.y = at.y;
        ball.xSpeed = 7.0f;
        ball.ySpeed = -3.0f;
        rig.frames(1);
        EXPECT_FLOAT_EQ(ball.x, ElementPinball::BALL_START_X);
        EXPECT_FLOAT_EQ(ball.y, ElementPinball::BALL_START_Y);
        EXPECT_EQ(pinball().getScoreTarget(), 0);
        EXPECT_EQ(log.count("Pinball: the ball left the table"), 1);
        pull(60.0f);
        rig.frames(8);
        EXPECT_LT(pinball().getBall().y, 420.0f) << "shot again";
        playOut(1800, [] {});
        if (pinball().isKeySearched()) {
            ASSERT_NO_FATAL_FAILURE(rebuildWithBall());
            rig.frames(30);
        }
    }
}

// Ordinary pulls (50 to 150 units down, power 45 to 72), replayed from a seed through the lever: the
// ball keeps bouncing among the bumpers often enough that a player wins within a handful of runs.
TEST_F(L1RoomPinball, OrdinaryPullsReachTwentyFiveHitsInAShareOfRuns) {
    core::misc::Math::seed(25);
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    const float pulls[] = {50.0f, 65.0f, 80.0f, 100.0f, 125.0f, 150.0f};
    constexpr int RUNS = 300;
    int wins = 0;
    int hits = 0;
    for (int run = 0; run < RUNS; ++run) {
        // The ball at rest in the lane, then a few idle frames, so that the star is caught at every
        // point of its sway.
        restInLane();
        rig.frames(1 + run % 7);
        pull(pulls[run % 6]);
        ASSERT_LT(pinball().getBall().ySpeed, -20.0f) << "run " << run << " was shot";
        int most = 0;
        playOut(1800, [&] { most = std::max(most, pinball().getScoreTarget()); });
        hits += most;
        if (pinball().isKeySearched()) {
            ++wins;
            ASSERT_NO_FATAL_FAILURE(rebuildWithBall());
            rig.frames(30);
        }
    }
    const double share = static_cast<double>(wins) / RUNS;
    RecordProperty("winning_share", std::to_string(share));
    std::printf("pinball: %d of %d runs reached 25 hits (%.1f%%), %.1f hits a run\n", wins, RUNS, share * 100.0,
                static_cast<double>(hits) / RUNS);
    EXPECT_GE(share, 0.15);
}

TEST_F(L1RoomPinball, PlayedByMouseToItsKey) {
    core::misc::Math::seed(3);
    ASSERT_NO_FATAL_FAILURE(openWithBall());
    auto& p = pinball();
    int shots = 0;
    for (; shots < 400 && !p.isKeySearched(); ++shots) {
        pull(40.0f + 10.0f * static_cast<float>(shots % 15));
        // Until the ball is back in the lane.
        for (int f = 0; f < 600; ++f) {
            rig.frames(1);
            if (f > 5 && p.getBall().y > 510.0f && std::fabs(p.getBall().ySpeed) < 5.0f) {
                break;
            }
            if (p.isKeySearched()) {
                break;
            }
        }
    }
    ASSERT_TRUE(p.isKeySearched()) << "no run of 25 hits in " << shots << " shots";
    rig.frames(120);
    const Vector2 keyAt = p.getPosition("itemKey");
    rig.tap(keyAt.x - static_cast<float>(p.getX()) + sx(0.0f), keyAt.y);
    EXPECT_TRUE(p.isKeyTaken());
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_KEY_PINBALL});
    EXPECT_EQ(slot(C::STATE_PINBALL_KEY_TAKEN), 1);
}

} // namespace
} // namespace com::velk::testing::game::level1room
