#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/physics/PhysicsBall.h"
#include "core/physics/PhysicsFixtures.h"
#include "core/physics/PhysicsWall.h"
#include "core/physics/SimplePhysics.h"
#include "support/LogCapture.h"

namespace com::velk::testing {
namespace {

using core::physics::PhysicsBall;
using core::physics::PhysicsWall;
using core::physics::SimplePhysics;

constexpr float HALF_PI = 1.5707964f;

// A 4 x 3 picture whose top row is solid but for its last pixel (alpha 127, just below half); the
// bottom-left pixel has alpha 128, just above half. Everything around the region is opaque.
std::shared_ptr<core::graphics::TexturesAtlas> topRowAtlas() {
    return makeHitMapAtlas("map", 4, 3, [](int col, int row) {
        if (row == 0) {
            return col < 3 ? 255 : 127;
        }
        return row == 2 && col == 0 ? 128 : 0;
    });
}

TEST(SimplePhysicsTest, HitMapIsUprightAndReadFromItsRegion) {
    auto atlas = topRowAtlas();
    SimplePhysics world(atlas.get(), "map", 0, 0);
    ASSERT_EQ(world.getHitMapRows(), 3);
    ASSERT_EQ(world.getHitMapColumns(), 4);
    const bool expected[3][4] = {{true, true, true, false}, {false, false, false, false}, {true, false, false, false}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(world.getHitMap(row, col), expected[row][col]) << "row " << row << " col " << col;
        }
    }
}

TEST(SimplePhysicsTest, MapLookUpScalesAndTruncatesTowardZero) {
    auto atlas = topRowAtlas();
    SimplePhysics world(atlas.get(), "map", 10, 20);
    world.mapScaleX = 2.0f;
    world.mapScaleY = 2.0f;
    struct Case {
        float x, y;
        bool solid;
    };
    const Case cases[] = {
        {13.0f, 21.0f, true},   // hitMap[0][1]
        {15.9f, 21.9f, true},   // hitMap[0][2]
        {16.0f, 21.0f, false},  // hitMap[0][3], alpha 127
        {13.0f, 22.0f, false},  // hitMap[1][1]
        {11.0f, 25.5f, true},   // hitMap[2][0], alpha 128
        {9.0f, 21.0f, true},    // -0.5 truncates to column 0
        {7.0f, 21.0f, false},   // -1.5 truncates to -1: outside
        {13.0f, 26.0f, false},  // row 3: below the map
        {18.0f, 21.0f, false},  // column 4: right of the map
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.checkMapCollision(c.x, c.y), c.solid) << c.x << ", " << c.y;
    }
    // A zero scale is no reason to crash: the point reads as outside.
    world.mapScaleX = 0.0f;
    EXPECT_FALSE(world.checkMapCollision(13.0f, 21.0f));
}

TEST(SimplePhysicsTest, MissingPictureLeavesTheWorldWithoutMap) {
    auto atlas = topRowAtlas();
    auto blank = std::make_shared<core::graphics::TexturesAtlas>("test/blank");
    struct Case {
        const core::graphics::TexturesAtlas* atlas;
        const char* name;
        const char* logged; // null: nothing
    };
    const Case cases[] = {
        {nullptr, "map", nullptr},
        {atlas.get(), "no_such_map", "Incorrect texture: no_such_map"},
        {blank.get(), "map", "Incorrect texture atlas: map"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        SimplePhysics world(c.atlas, c.name, 0, 0);
        EXPECT_FALSE(world.hasHitMap()) << c.name;
        EXPECT_FALSE(world.checkMapCollision(1.0f, 0.0f)) << c.name;
        if (c.logged == nullptr) {
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.count(c.logged), 1) << c.name;
        }
    }
}

// A ball meets solid pixels and its speed is reflected about the contact's tangent: ground (a tangent
// within 72 degrees of level) keeps 0.8 of it and sets inGround, anything else keeps 0.9 and does not.
TEST(SimplePhysicsTest, BallBouncesOffMapGroundAndWall) {
    struct Case {
        const char* name;
        bool floor;            // solid from row 40 down, else from column 70 right
        float mass;
        bool gravity;
        float xSpeed, ySpeed;  // at the start, from (50, startY)
        float keepX, keepY;    // the incoming speed's parts come out multiplied by these
        float wallAngle;       // the contact's tangent
        bool inGround;
        float startY = 15.0f;
    };
    const Case cases[] = {
        {"floor", true, 1.0f, true, 0.0f, 0.0f, 0.8f, -0.8f, 0.0f, true},
        {"heavy floor", true, 2.0f, true, 0.0f, 0.0f, 0.8f, -0.8f, 0.0f, true},
        {"wall", false, 1.0f, false, 3.0f, 0.5f, -0.9f, 0.9f, -HALF_PI, false},
        // Put wholly into the floor by its owner: the way it moves stands for the contact.
        {"buried", true, 1.0f, false, 10.0f, 45.0f, -0.8f, -0.8f, std::atan2(45.0f, 10.0f) - HALF_PI, true, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool floor = c.floor;
        auto atlas = makeHitMapAtlas("map", 100, 100, [floor](int col, int row) {
            return (floor ? row >= 40 : col >= 70) ? 255 : 0;
        });
        SimplePhysics world(atlas.get(), "map", 0, 0);
        PhysicsBall ball(50.0f, c.startY, 10);
        ball.mass = c.mass;
        ball.xSpeed = c.xSpeed;
        ball.ySpeed = c.ySpeed;
        if (!c.gravity) {
            ball.setGravity(0.0f, HALF_PI);
        }
        world.addBall(&ball);

        // Free fall gains gravity x mass per step (the float cosine of PI/2 leaves a trace sideways).
        const float accel = c.gravity ? c.mass : 0.0f;
        float before[2] = {ball.xSpeed, ball.ySpeed};
        for (int steps = 0; steps < 40; ++steps) {
            before[0] = ball.xSpeed;
            before[1] = ball.ySpeed;
            world.update();
            if (ball.groundCollision) {
                break;
            }
            EXPECT_NEAR(ball.xSpeed, before[0], 1e-5f);
            EXPECT_FLOAT_EQ(ball.ySpeed, before[1] + accel);
            EXPECT_FALSE(ball.inGround);
        }
        ASSERT_TRUE(ball.groundCollision) << "never reached the solid pixels";
        EXPECT_NEAR(ball.xSpeed, before[0] * c.keepX, 1e-4f);
        EXPECT_NEAR(ball.ySpeed, (before[1] + accel) * c.keepY, 1e-4f);
        EXPECT_NEAR(ball.wallAngle, c.wallAngle, 1e-4f);
        EXPECT_EQ(ball.inGround, c.inGround);
        if (c.inGround) {
            EXPECT_NEAR(ball.groundAngle, c.wallAngle, 1e-4f);
        }
        EXPECT_TRUE(ball.collision);
    }
}

// A ball at the speed limit against walls thinner than one step: it never ends a step past the wall's
// near face by more than a sliver, and it comes back the way it came.
TEST(SimplePhysicsTest, AFastBallNeverStepsThroughTheMapOrAWall) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> solid; // map pixel (col, row); null for no map
        bool bumper;                         // an ellipse wall 35 across at (150, 100)
        float xSpeed, ySpeed;                // from (60, 100) or, for a floor, (100, 40)
        std::function<float(float, float)> side; // > 0 on the ball's side of the wall
    };
    const Case cases[] = {
        {"wall as thick as the table's", [](int col, int) { return col >= 100 && col < 123; }, false, 50.0f, 0.0f,
         [](float x, float) { return 100.0f - x; }},
        {"floor four pixels thin", [](int, int row) { return row >= 120 && row < 124; }, false, 0.0f, 50.0f,
         [](float, float y) { return 120.0f - y; }},
        {"slanted band", [](int col, int row) { return std::abs(col - row - 60) < 10; }, false, 40.0f, -30.0f,
         [](float x, float y) { return (y + 60.0f) - x; }},
        {"bumper", nullptr, true, 50.0f, 0.0f, [](float x, float) { return 150.0f - 17.5f - x; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<core::graphics::TexturesAtlas> atlas;
        if (c.solid) {
            const auto solid = c.solid;
            atlas = makeHitMapAtlas("map", 300, 200, [solid](int col, int row) { return solid(col, row) ? 255 : 0; });
        }
        SimplePhysics world(atlas.get(), "map", 0, 0);
        PhysicsWall bumper(PhysicsWall::KIND_ELLIPSE, 150.0f, 100.0f, 35, 35, 0.0f);
        if (c.bumper) {
            world.addWall(&bumper);
        }
        const bool floor = c.ySpeed > 0.0f;
        PhysicsBall ball(floor ? 100.0f : 60.0f, floor ? 40.0f : 100.0f, 12);
        ball.setGravity(0.0f, HALF_PI);
        ball.xSpeed = c.xSpeed;
        ball.ySpeed = c.ySpeed;
        world.addBall(&ball);
        bool bounced = false;
        for (int step = 0; step < 12; ++step) {
            world.update();
            ASSERT_GT(c.side(ball.x, ball.y), -4.0f) << "step " << step << " at " << ball.x << "," << ball.y;
            bounced = bounced || (ball.xSpeed * c.xSpeed + ball.ySpeed * c.ySpeed < 0.0f);
        }
        EXPECT_TRUE(bounced);
        EXPECT_GT(c.side(ball.x, ball.y), 12.0f) << "on its way back";
    }
}

// A ball touching the map on two opposite sides is eased out a unit at a time, also when one of the
// contacts lies on the first rim point (straight right), never thrown a radius into a wall.
TEST(SimplePhysicsTest, ABallSqueezedFromTwoSidesMovesAUnitAtMost) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> solid;
    };
    const Case cases[] = {
        {"left and right", [](int col, int) { return col <= 40 || col >= 60; }},
        {"above and below", [](int, int row) { return row <= 40 || row >= 59; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solid = c.solid;
        auto atlas = makeHitMapAtlas("map", 100, 100, [solid](int col, int row) { return solid(col, row) ? 255 : 0; });
        SimplePhysics world(atlas.get(), "map", 0, 0);
        PhysicsBall ball(50.0f, 50.0f, 10);
        ball.setGravity(0.0f, HALF_PI);
        world.addBall(&ball);
        world.update();
        ASSERT_TRUE(ball.groundCollision);
        EXPECT_LE(std::fabs(ball.x - 50.0f), 1.0001f);
        EXPECT_LE(std::fabs(ball.y - 50.0f), 1.0001f);
    }
}

TEST(SimplePhysicsTest, WallsAnswerInAddOrderAndTakeNewIdsWhenReAdded) {
    SimplePhysics world(nullptr, "", 0, 0);
    PhysicsWall square(PhysicsWall::KIND_RECT, 0.0f, 0.0f, 20, 20, 0.0f);
    PhysicsWall disc(PhysicsWall::KIND_ELLIPSE, 0.0f, 0.0f, 40, 40, 0.0f);
    world.addWall(&square);
    world.addWall(&disc);
    world.addWall(&square); // already in: ignored
    ASSERT_EQ(world.walls.size(), 2u);
    EXPECT_EQ(world.checkWallCollision(0.0f, 0.0f), square.id);
    EXPECT_EQ(world.checkWallCollision(15.0f, 0.0f), disc.id);
    EXPECT_EQ(world.checkWallCollision(30.0f, 0.0f), -1);

    world.removeWall(&square);
    EXPECT_EQ(world.getWallIndex(&square), -1);
    EXPECT_EQ(world.checkWallCollision(0.0f, 0.0f), disc.id);
    world.addWall(&square);
    EXPECT_EQ(square.id, 2);
    EXPECT_EQ(world.getWallIndex(&square), 1);
    EXPECT_EQ(world.checkWallCollision(0.0f, 0.0f), disc.id);
}

} // namespace
} // namespace com::velk::testing
