#pragma once

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

// The swing of a hanging lamp: a push makes it swing wider for 30 frames, then it dies away; the
// phase runs on all the time. While pushed the lamp takes no taps.
class LampSwing {
public:
    static constexpr int PUSH_TIME = 30;
    static constexpr float MAX_SIZE = 20.0f;
    static constexpr float EASE = 0.1f;
    static constexpr float PHASE_STEP = 0.3f;

    void push() { lampShakeTime = PUSH_TIME; }
    bool isPushed() const { return lampShakeTime != 0; }
    void update();
    // The drawn angle in degrees.
    float angle() const;
    // A point of the lamp turned with the swing about its hanging point.
    core::misc::Vector2 turned(float u, float v) const;

    int lampShakeTime = 0;
    float lampShakeSize = 0.0f;
    float lampShakeAngle = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::common
