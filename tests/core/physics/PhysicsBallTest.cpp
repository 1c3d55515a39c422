#include <gtest/gtest.h>

#include <utility>

#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"

namespace com::velk::testing {
namespace {

using core::physics::PhysicsBall;
using core::physics::SimplePhysics;

constexpr float HALF_PI = 1.5707964f;

// A world without a map or gravity: only the balls act on each other.
struct WeightlessWorld {
    WeightlessWorld() { world.gravity = 0.0f; }
    SimplePhysics world{nullptr, "", 0, 0};
};

struct BallSetup {
    float x, y, xSpeed, ySpeed;
    float mass = 1.0f;
    bool allowPushBalls = true;
    bool passive = false;
};

struct BallResult {
    float x, y, xSpeed, ySpeed;
    bool inGround;
};

void expectBall(const PhysicsBall& ball, const BallResult& want, const char* which) {
    EXPECT_NEAR(ball.x, want.x, 1e-4f) << which;
    EXPECT_NEAR(ball.y, want.y, 1e-4f) << which;
    EXPECT_NEAR(ball.xSpeed, want.xSpeed, 1e-4f) << which;
    EXPECT_NEAR(ball.ySpeed, want.ySpeed, 1e-4f) << which;
    EXPECT_EQ(ball.inGround, want.inGround) << which;
}

// Both balls have radius 10; a moves 4 units into b in the step, leaving them 15 apart (overlap 6).
TEST(PhysicsBallTest, OverlappingBallsPartWithSharedSpeed) {
    struct Case {
        const char* name;
        BallSetup a, b;
        bool aIgnoresB;
        bool collide;
        BallResult wantA, wantB;
    };
    const Case cases[] = {
        {"equal", {-4, 0, 4, 0}, {15, 0, 0, 0}, false, true, {-3, 0, -1.8f, 0, false}, {18, 0, 1.8f, 0, false}},
        {"heavier partner", {-4, 0, 4, 0}, {15, 0, 0, 0, 3.0f}, false, true, {-3, 0, -0.9f, 0, false}, {18, 0, 2.7f, 0, false}},
        // A ball that does not push leaves its partner alone and takes the whole overlap itself.
        {"mover does not push", {-4, 0, 4, 0, 1.0f, false}, {15, 0, 0, 0}, false, true, {-6, 0, -1.8f, 0, false},
         {15, 0, 0, 0, false}},
        // Its partner, which does not push, is neither slowed nor moved; the ball at rest is shoved away.
        {"resting ball does not push", {-4, 0, 4, 0}, {15, 0, 0, 0, 1.0f, false}, false, true, {0, 0, 4, 0, false},
         {21, 0, 0, 0, false}},
        {"weightless", {-4, 0, 4, 0, 0.0f}, {15, 0, 0, 0, 0.0f}, false, true, {-3, 0, -1.8f, 0, false},
         {18, 0, 1.8f, 0, false}},
        {"passive", {-4, 0, 4, 0, 1.0f, true, true}, {15, 0, 0, 0}, false, false, {0, 0, 4, 0, false}, {15, 0, 0, 0, false}},
        {"ignored", {-4, 0, 4, 0}, {15, 0, 0, 0}, true, false, {0, 0, 4, 0, false}, {15, 0, 0, 0, false}},
        // Landing on another ball counts as ground for the upper one only.
        {"on top", {0, -4, 0, 4}, {0, 15, 0, 0}, false, true, {0, -3, 0, -1.8f, true}, {0, 18, 0, 1.8f, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeightlessWorld w;
        PhysicsBall a(c.a.x, c.a.y, 10);
        PhysicsBall b(c.b.x, c.b.y, 10);
        for (auto [ball, setup] : {std::pair{&a, &c.a}, std::pair{&b, &c.b}}) {
            ball->xSpeed = setup->xSpeed;
            ball->ySpeed = setup->ySpeed;
            ball->mass = setup->mass;
            ball->allowPushBalls = setup->allowPushBalls;
            ball->passive = setup->passive;
            w.world.addBall(ball);
        }
        if (c.aIgnoresB) {
            a.ignoreBall.push_back(&b);
        }
        w.world.update();
        expectBall(a, c.wantA, "a");
        expectBall(b, c.wantB, "b");
        EXPECT_EQ(a.collision, c.collide);
        EXPECT_EQ(b.collision, c.collide);
    }
}

TEST(PhysicsBallTest, LinkedBallsAreSetApartAndPulledTogether) {
    WeightlessWorld w;
    PhysicsBall a(0, 0, 20);
    PhysicsBall b(50, 0, 20);
    w.world.addBall(&a);
    w.world.addBall(&b);
    w.world.linkBalls(&a, &b, 30);

    // Set 30 apart about their middle (10 and 40), then each sped 1 towards the other.
    w.world.update();
    EXPECT_NEAR(a.x, 11.0f, 1e-4f);
    EXPECT_NEAR(b.x, 39.0f, 1e-4f);
    EXPECT_NEAR(a.xSpeed, 1.0f, 1e-4f);
    EXPECT_NEAR(b.xSpeed, -1.0f, 1e-4f);
    // Now 28 apart, closer than the link and than their radii (which linked balls ignore): pushed back.
    w.world.update();
    EXPECT_NEAR(a.x, 10.9f, 1e-4f);
    EXPECT_NEAR(b.x, 39.1f, 1e-4f);
    EXPECT_NEAR(a.xSpeed, 0.9f, 1e-4f);
    EXPECT_FALSE(a.collision);
}

TEST(PhysicsBallTest, RestVerdictWaitsForThirtyStepsOfHistory) {
    struct Case {
        float speed;
        bool stopped;   // the 30-step mean stands still
        bool isStopped; // ... and the ball is slow
    };
    const Case cases[] = {{0.0f, true, true}, {0.1f, true, true}, {0.5f, true, false}, {2.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        WeightlessWorld w;
        PhysicsBall ball(100, 100, 10);
        ball.xSpeed = c.speed;
        w.world.addBall(&ball);
        for (int step = 1; step <= 30; ++step) {
            w.world.update();
            ASSERT_FALSE(ball.isStopped()) << "step " << step;
            ASSERT_FALSE(ball.stopCheckEnabled) << "step " << step;
        }
        // The first full history is compared with the starting average (0, 0), far away.
        w.world.update();
        EXPECT_TRUE(ball.stopCheckEnabled);
        EXPECT_FALSE(ball.stopped);
        for (int step = 32; step <= 60; ++step) {
            w.world.update();
            ASSERT_EQ(ball.stopped, c.stopped) << "step " << step;
            ASSERT_EQ(ball.isStopped(), c.isStopped) << "step " << step;
        }
    }
}

TEST(PhysicsBallTest, RestVerdictStartsOverAfterReset) {
    WeightlessWorld w;
    PhysicsBall ball(100, 100, 10);
    w.world.addBall(&ball);
    for (int step = 0; step < 40; ++step) {
        w.world.update();
    }
    ASSERT_TRUE(ball.isStopped());
    ball.resetCheckStopped();
    EXPECT_FALSE(ball.isStopped());
    for (int step = 1; step <= 30; ++step) {
        w.world.update();
        ASSERT_FALSE(ball.isStopped()) << "step " << step;
    }
    // The average of before the reset is kept, so the verdict comes on the first full history.
    w.world.update();
    EXPECT_TRUE(ball.isStopped());
}

// A ball moving 2 units per step across its gravity turns by 30 degrees per unit per unit of radius.
TEST(PhysicsBallTest, RollsAcrossItsGravity) {
    struct Case {
        const char* name;
        float gravityAngle;
        float mass;
        bool rotate;
        float rotationPower;
        float scale;
        float angleSpeed;
    };
    const Case cases[] = {
        {"down", HALF_PI, 1.0f, true, 1.0f, 1.0f, 6.0f},     {"up", -HALF_PI, 1.0f, true, 1.0f, 1.0f, -6.0f},
        {"negative mass", HALF_PI, -1.0f, true, 1.0f, 1.0f, -6.0f},
        {"weightless", HALF_PI, 0.0f, true, 1.0f, 1.0f, 0.0f},
        {"no rotation", HALF_PI, 1.0f, false, 1.0f, 1.0f, 0.0f},
        {"power", HALF_PI, 1.0f, true, 2.0f, 1.0f, 12.0f},   {"scaled", HALF_PI, 1.0f, true, 1.0f, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimplePhysics world(nullptr, "", 0, 0);
        PhysicsBall ball(0, 0, 10);
        ball.setGravity(1.0f, c.gravityAngle);
        ball.mass = c.mass;
        ball.rotate = c.rotate;
        ball.rotationPower = c.rotationPower;
        ball.scale = c.scale;
        ball.xSpeed = 2.0f;
        world.addBall(&ball);
        world.update();
        EXPECT_NEAR(ball.angleSpeed, c.angleSpeed, 1e-4f);
        EXPECT_EQ(ball.angle, 0.0f);
        // The next step turns the ball by the damped speed first.
        world.update();
        EXPECT_NEAR(ball.angle, c.angleSpeed * 0.95f, 1e-4f);
    }
}

} // namespace
} // namespace com::velk::testing
