#include "core/misc/GameAction.h"

#include "core/misc/Common.h"

namespace com::velk::core::misc {

bool GameAction::inTouchDistance() const {
    // No gesture under way (never pressed, or already released): a release is not a tap, even
    // next to the top-left corner where the "no position" marker lies.
    if (startPosition == NO_POSITION) {
        return false;
    }
    return touchDistance() < TOUCH_DISTANCE;
}

float GameAction::touchDistance() const {
    return Common::distance(startPosition.x, startPosition.y, currentPosition.x, currentPosition.y);
}

} // namespace com::velk::core::misc
