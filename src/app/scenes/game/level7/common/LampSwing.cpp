/*
 * Turns a push into a cosine swing whose width eases towards a target, so the lamp gains and loses
 * its swing gradually.
 */
#include "app/scenes/game/level7/common/LampSwing.h"

#include <cmath>

#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

void LampSwing::update() {
    if (lampShakeTime > 0) {
        lampShakeTime -= 1;
    }
    const float target = lampShakeTime > 0 ? MAX_SIZE : 0.0f;
    // A tenth of the gap closes per update: from rest, a push gives 2.0, then 3.8, then 5.42.
    lampShakeSize += (target - lampShakeSize) * EASE;
    lampShakeAngle += PHASE_STEP;
}

float LampSwing::angle() const {
    return lampShakeSize * std::cos(lampShakeAngle);
}

core::misc::Vector2 LampSwing::turned(float u, float v) const {
    return core::misc::Common::rotatePoint(u, v, angle() * core::misc::Common::ANGLE_TO_PI);
}

} // namespace com::velk::quillmoor::scenes::game::level7::common
