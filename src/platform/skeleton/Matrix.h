#pragma once

#include <cmath>
#include <optional>

#include "platform/skeleton/Transform.h"

namespace com::velk::platform::skeleton {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// 2D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty (canvas orientation, y down).
struct Matrix {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Matrix fromTransform(const Transform& t) {
        constexpr float DEG = 3.14159265358979323846f / 180.0f;
        const float ry = t.skY * DEG;
        const float rx = t.skX * DEG;
        return {t.scX * std::cos(ry), t.scX * std::sin(ry), -t.scY * std::sin(rx), t.scY * std::cos(rx), t.x, t.y};
    }

    // this * m: m applied first.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
                b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
    }

    Point apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }

    // None when the matrix squashes the plane (a zero scale).
    std::optional<Matrix> inverse() const {
        const float det = a * d - b * c;
        if (!std::isfinite(det) || std::fabs(det) < 1e-12f) {
            return std::nullopt;
        }
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Rotation of the x axis in degrees (clockwise on screen).
    float rotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979323846f; }
    // The scales along the part's own axes: lengths of the two columns, the second negative when the
    // matrix mirrors.
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const {
        const float len = std::sqrt(c * c + d * d);
        return (a * d - b * c) < 0.0f ? -len : len;
    }
};

} // namespace com::velk::platform::skeleton
