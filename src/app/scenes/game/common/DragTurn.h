#pragma once

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::common {

// A thing turned about its centre by a finger dragged around it (a wheel, a dial, a floating mine).
class DragTurn {
public:
    // The next turn, in whole degrees 0..359: half of the way from rotation towards where the finger
    // has turned the thing since it went down at start (when the thing stood at startRotation),
    // taking the shorter way round.
    static float halfWayTo(float rotation, float startRotation, core::misc::Vector2 centre, core::misc::Vector2 start,
                           core::misc::Vector2 current);
};

} // namespace com::velk::quillmoor::scenes::game::common
