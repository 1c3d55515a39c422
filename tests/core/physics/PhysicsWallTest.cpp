#include <gtest/gtest.h>

#include "core/physics/PhysicsWall.h"

namespace com::velk::testing {
namespace {

using core::physics::PhysicsWall;

constexpr float QUARTER_TURN = 1.5707964f;

TEST(PhysicsWallTest, ContainsPointsStrictlyInsideItsTurnedShape) {
    struct Case {
        int kind;
        float rotation;
        float dx, dy; // from the centre (200, 100)
        bool inside;
    };
    // All walls are 100 wide and 50 high before turning.
    const Case cases[] = {
        // A rectangle turned a quarter turn stands 50 wide and 100 high.
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 0.0f, 40.0f, true},
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 0.0f, -49.0f, true},
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 40.0f, 0.0f, false},
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 24.0f, 0.0f, true},
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 26.0f, 0.0f, false},
        {PhysicsWall::KIND_RECT, QUARTER_TURN, 0.0f, 51.0f, false},
        // An eighth turn lays the long side from top-left to bottom-right on the screen.
        {PhysicsWall::KIND_RECT, 0.7853982f, 30.0f, 30.0f, true},
        {PhysicsWall::KIND_RECT, 0.7853982f, 30.0f, -30.0f, false},
        // Unturned, the same wall lies the other way; its edges are outside.
        {PhysicsWall::KIND_RECT, 0.0f, 40.0f, 0.0f, true},
        {PhysicsWall::KIND_RECT, 0.0f, 0.0f, 40.0f, false},
        {PhysicsWall::KIND_RECT, 0.0f, 50.0f, 0.0f, false},
        {PhysicsWall::KIND_RECT, 0.0f, 0.0f, -25.0f, false},
        // An ellipse has no corners.
        {PhysicsWall::KIND_ELLIPSE, 0.0f, 45.0f, 0.0f, true},
        {PhysicsWall::KIND_ELLIPSE, 0.0f, 0.0f, 24.0f, true},
        {PhysicsWall::KIND_ELLIPSE, 0.0f, 40.0f, 20.0f, false},
        {PhysicsWall::KIND_ELLIPSE, 0.0f, 30.0f, 15.0f, true},
        {PhysicsWall::KIND_ELLIPSE, QUARTER_TURN, 0.0f, 45.0f, true},
        {PhysicsWall::KIND_ELLIPSE, QUARTER_TURN, 45.0f, 0.0f, false},
        // Other kinds never collide.
        {7, 0.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        PhysicsWall wall(c.kind, 200.0f, 100.0f, 100, 50, c.rotation);
        EXPECT_EQ(wall.checkCollision(200.0f + c.dx, 100.0f + c.dy), c.inside)
            << "kind " << c.kind << " rotation " << c.rotation << " at (" << c.dx << ", " << c.dy << ")";
    }
}

} // namespace
} // namespace com::velk::testing
