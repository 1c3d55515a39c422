#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "core/misc/Common.h"
#include "core/misc/Math.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::common {

// A wheel turned by a finger going round its centre: the wheel turns by the angle the finger has gone
// round since the press, in whole degrees 0 to 359.
struct WheelDrag {
    float startRotation = 0.0f;
    // Radians, of the press about the centre.
    float startAngle = 0.0f;

    void start(float rotation, float centreX, float centreY, float x, float y) {
        startRotation = rotation;
        startAngle = core::misc::Math::atan2(y - centreY, x - centreX);
    }
    float rotationAt(float centreX, float centreY, float x, float y) const {
        const float angle = core::misc::Math::atan2(y - centreY, x - centreX);
        const float degrees = startRotation + (angle - startAngle) * 180.0f / core::misc::Math::PI;
        return static_cast<float>(core::misc::Common::mod(static_cast<int>(degrees), 360));
    }
    // The nearest multiple of step, 0 to 360.
    static int nearestStep(float rotation, int step) {
        return static_cast<int>(std::lround(rotation / static_cast<float>(step))) * step;
    }
    // One frame of a pair of wheels: while none is held (held -1) the shown rotations ease to the
    // stored ones; the held wheel follows the finger and its stored rotation is the nearest step.
    void showWheels(std::array<float, 2>& shown, std::array<int, 2>& stored, int held, float centreX, float centreY,
                    core::misc::Vector2 finger, int step) const {
        if (held < 0) {
            for (std::size_t w = 0; w < 2; ++w) {
                shown[w] += (static_cast<float>(stored[w]) - shown[w]) * 0.3f;
            }
            return;
        }
        const auto w = static_cast<std::size_t>(held);
        shown[w] = rotationAt(centreX, centreY, finger.x, finger.y);
        stored[w] = nearestStep(shown[w], step);
    }
};

} // namespace com::velk::quillmoor::scenes::game::common
