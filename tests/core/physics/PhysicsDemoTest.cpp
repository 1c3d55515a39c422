#include <gtest/gtest.h>

#include <cmath>

#include "core/graphics/GameCanvas.h"
#include "core/physics/PhysicsDemo.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing {
namespace {

using core::physics::PhysicsBall;
using core::physics::PhysicsWall;
using core::physics::SimplePhysics;
using platform::headless::RecordingRenderDevice;

TEST(PhysicsDemoTest, DroppedBallsComeToRestOnTheMap) {
    PhysicsDemo demo;
    demo.step(300);
    // Over the last 30 frames every ball stays put (the rest test's own verdict) ...
    for (int frame = 0; frame < 30; ++frame) {
        demo.step(1);
        for (const auto& ball : demo.balls) {
            ASSERT_TRUE(ball->stopped) << "ball " << ball->id << " at (" << ball->x << ", " << ball->y << ")";
        }
    }
    const SimplePhysics& world = *demo.physics;
    const float r = static_cast<float>(PhysicsDemo::BALL_RADIUS);
    for (const auto& ball : demo.balls) {
        SCOPED_TRACE(ball->id);
        // ... inside the tray, above the solid pixels and no deeper than a unit into them ...
        ASSERT_GT(ball->x, r);
        ASSERT_LT(ball->x, static_cast<float>(PhysicsDemo::MAP_WIDTH) - r);
        for (int k = 0; k < 36; ++k) {
            const float a = static_cast<float>(k) * 6.2831855f / 36.0f;
            EXPECT_FALSE(world.checkMapCollision(ball->x + (r - 1.0f) * std::cos(a), ball->y + (r - 1.0f) * std::sin(a)))
                << "sunk in at " << k * 10 << " degrees";
        }
        // ... and held up by the floor or by another ball.
        bool heldByBall = false;
        for (const auto& other : demo.balls) {
            heldByBall |= other != ball && other->y > ball->y + r &&
                          std::hypot(other->x - ball->x, other->y - ball->y) < 2.0f * r + 2.0f;
        }
        EXPECT_TRUE(heldByBall || world.checkMapCollision(ball->x, ball->y + r + 2.0f));
    }
    // Resting balls do not sink into each other.
    for (std::size_t i = 0; i < demo.balls.size(); ++i) {
        for (std::size_t j = i + 1; j < demo.balls.size(); ++j) {
            const PhysicsBall& a = *demo.balls[i];
            const PhysicsBall& b = *demo.balls[j];
            EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 2.0f * r - 2.0f) << i << " and " << j;
        }
    }
}

// The debug view: sampled solid map cells in green, then each ball and each wall in translucent red.
TEST(PhysicsDemoTest, DebugViewDrawsSampledMapThenBallsThenWalls) {
    // Only row 2 of 4 is solid; one map pixel covers 5 units, and every second row and column is drawn
    // (never fewer than every second).
    auto atlas = makeHitMapAtlas("map", 10, 4, [](int, int row) { return row == 2 ? 255 : 0; });
    SimplePhysics world(atlas.get(), "map", 0, 0);
    world.mapScaleX = 5.0f;
    world.mapScaleY = 5.0f;
    PhysicsBall ball(100, 100, 10);
    PhysicsWall box(PhysicsWall::KIND_RECT, 50, 50, 20, 10, 0.3f);
    PhysicsWall disc(PhysicsWall::KIND_ELLIPSE, 80, 50, 20, 10, 0.0f);
    world.addBall(&ball);
    world.addWall(&box);
    world.addWall(&disc);

    platform::headless::HeadlessHost host;
    core::graphics::GameCanvas canvas(host, 800, 640);
    host.device.beginFrame(host.app.width, host.app.height);
    canvas.beginDraw();
    const std::size_t first = host.device.draws().size();
    world.draw(canvas, 0, 0);
    std::vector<RecordingRenderDevice::Draw> draws(host.device.draws().begin() + first, host.device.draws().end());

    ASSERT_EQ(draws.size(), 5u + 3u);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(draws[i].kind, RecordingRenderDevice::Kind::ColorTriangles);
        ASSERT_FALSE(draws[i].colorVertices.empty());
        const platform::ColorVertex& v = draws[i].colorVertices[0];
        const bool map = i < 5;
        EXPECT_EQ(v.r, map ? 0.0f : 1.0f);
        EXPECT_EQ(v.g, map ? 1.0f : 0.0f);
        EXPECT_EQ(v.a, 0.5f);
    }
    EXPECT_EQ(draws[5].colorVertices.size(), 36u * 3u); // the ball's circle
    EXPECT_EQ(draws[6].colorVertices.size(), 6u);       // the rectangle as two triangles
    EXPECT_EQ(draws[7].colorVertices.size(), 12u * 3u); // the ellipse as a fan of twelve
}

} // namespace
} // namespace com::velk::testing
