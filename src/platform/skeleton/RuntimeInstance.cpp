/*
 * Runs a clock that ignores zero, negative and non-finite steps, and passes events on only when a
 * manager is set and has a listener for their type.
 */
#include "platform/skeleton/RuntimeInstance.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Armature.h"

namespace com::velk::platform::skeleton {

void RuntimeInstance::advanceTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        clock += std::min(seconds, Armature::MAX_STEP_SECONDS);
    }
}

void RuntimeInstance::deliver(const EventObject& event) {
    if (manager && manager->hasEventListener(event.type)) {
        manager->dispatchEvent(event.type, event);
    }
}

} // namespace com::velk::platform::skeleton
