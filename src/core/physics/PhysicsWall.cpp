/*
 * Tests points against a rotated rectangle or ellipse centred at (x, y) and draws the same shape
 * as a translucent overlay. The hit test turns the point back into the wall's unrotated frame,
 * while drawing turns local corners forward by the same rotation. Any other kind is never hit and
 * draws nothing.
 */
#include "core/physics/PhysicsWall.h"

#include <array>
#include <cmath>

#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::core::physics {

using misc::Common;
using misc::Vector2;

namespace {
constexpr misc::Color DEBUG_COLOR{1.0f, 0.0f, 0.0f, 0.5f};
constexpr int ELLIPSE_SEGMENTS = 12;
} // namespace

PhysicsWall::PhysicsWall(int kind, float x, float y, int width, int height, float rotation)
    : kind(kind), x(x), y(y), width(static_cast<float>(width)), height(static_cast<float>(height)),
      rotation(rotation) {}

bool PhysicsWall::checkCollision(float hitX, float hitY) const {
    const Vector2 p = Common::rotatePoint(hitX - x, hitY - y, -rotation);
    if (kind == KIND_RECT) {
        const float hw = width / 2.0f;
        const float hh = height / 2.0f;
        // Strict comparisons: a point exactly on the edge misses, and a wall without width or
        // height is never hit.
        return -hw < p.x && p.x < hw && -hh < p.y && p.y < hh;
    }
    if (kind == KIND_ELLIPSE) {
        // Scaling x by height / width turns the ellipse into a circle of diameter height. At 40 by
        // 20, a local point (10, 0) gives u = 5, below 10, and hits; (20, 0) gives 10 and misses.
        const float u = p.x * height / width;
        return std::sqrt(u * u + p.y * p.y) < height / 2.0f;
    }
    return false;
}

void PhysicsWall::draw(graphics::GameCanvas& canvas, float drawX, float drawY) const {
    const float ox = x + drawX;
    const float oy = y + drawY;
    auto place = [&](float px, float py) {
        const Vector2 r = Common::rotatePoint(px, py, rotation);
        return Vector2{r.x + ox, r.y + oy};
    };
    if (kind == KIND_RECT) {
        const float hw = width / 2.0f;
        const float hh = height / 2.0f;
        const Vector2 c1 = place(-hw, -hh);
        const Vector2 c2 = place(hw, -hh);
        const Vector2 c3 = place(hw, hh);
        const Vector2 c4 = place(-hw, hh);
        // Two triangles sharing the diagonal from c1 to c3.
        const std::array<Vector2, 6> points{c1, c2, c3, c1, c3, c4};
        canvas.drawColorTriangle(DEBUG_COLOR, points);
    } else if (kind == KIND_ELLIPSE) {
        std::array<Vector2, ELLIPSE_SEGMENTS * 3> points{};
        const Vector2 centre{ox, oy};
        auto rim = [&](int k) {
            const float a = 2.0f * misc::Math::PI * static_cast<float>(k) / static_cast<float>(ELLIPSE_SEGMENTS);
            return place(width / 2.0f * std::cos(a), height / 2.0f * std::sin(a));
        };
        for (int k = 0; k < ELLIPSE_SEGMENTS; ++k) {
            points[k * 3] = centre;
            points[k * 3 + 1] = rim(k);
            // The last k asks for rim(12), a full turn, which meets rim(0) and closes the fan. Rim
            // points lie on the ellipse, so the straight edges between them run slightly inside
            // the tested shape.
            points[k * 3 + 2] = rim(k + 1);
        }
        canvas.drawColorTriangle(DEBUG_COLOR, points);
    }
}

} // namespace com::velk::core::physics
