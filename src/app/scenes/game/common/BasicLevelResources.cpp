/*
 * Reports loaded through a host routine that waits one frame, and keeps its id so that destroy can
 * stop it while it is pending.
 */
#include "app/scenes/game/common/BasicLevelResources.h"

namespace com::velk::quillmoor::scenes::game::common {

BasicLevelResources::BasicLevelResources(platform::Host* host) : activity(host) {}

BasicLevelResources::~BasicLevelResources() {
    destroy();
}

void BasicLevelResources::load() {
    destroy();
    routineId = activity->startRoutine(loadRoutine());
}

platform::Routine BasicLevelResources::loadRoutine() {
    co_await activity->nextFrame();
    // Cleared before the report, so a listener that calls destroy does not stop the running
    // routine.
    routineId = 0;
    loaded = true;
    onResourcesLoaded();
}

void BasicLevelResources::destroy() {
    if (routineId != 0) {
        activity->stopRoutine(routineId);
        routineId = 0;
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
