/*
 * Turns a finger's drag round a centre into the next angle of the dragged thing.
 */
#include "app/scenes/game/common/DragTurn.h"

#include <cmath>
#include <numbers>

#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;

float DragTurn::halfWayTo(float rotation, float startRotation, core::misc::Vector2 centre, core::misc::Vector2 start,
                          core::misc::Vector2 current) {
    const float a1 = std::atan2(start.y - centre.y, start.x - centre.x);
    const float a2 = std::atan2(current.y - centre.y, current.x - centre.x);
    const float target = startRotation + Common::getAnglesStep(a1, a2) *
                                             static_cast<float>(Common::getAnglesDir(a1, a2)) * -180.0f /
                                             std::numbers::pi_v<float>;
    float d = static_cast<float>(Common::mod(static_cast<int>(std::trunc(target)), 360));
    // Brings d within 180 degrees of rotation, so that the half step goes the short way. From 350
    // towards 10, d becomes 370 and r is 360, which wraps to 0; with d left at 10 the step would
    // land on 180.
    if (rotation + 180.0f < d) {
        d -= 360.0f;
    } else if (rotation - 180.0f > d) {
        d += 360.0f;
    }
    const float r = rotation + (d - rotation) * 0.5f;
    return static_cast<float>(Common::mod(static_cast<int>(std::trunc(r)), 360));
}

} // namespace com::velk::quillmoor::scenes::game::common
