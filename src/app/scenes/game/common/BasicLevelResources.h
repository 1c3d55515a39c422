#pragma once

#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::quillmoor::scenes::game::common {

// The resources object of a level whose pictures and sounds are not in the data pack yet: it has
// nothing to read, and reports loaded on the next frame, as every loader does.
class BasicLevelResources {
public:
    explicit BasicLevelResources(platform::Host* activity);
    ~BasicLevelResources();
    BasicLevelResources(const BasicLevelResources&) = delete;
    BasicLevelResources& operator=(const BasicLevelResources&) = delete;

    void load();
    void destroy();
    bool isLoaded() const { return loaded; }

    core::misc::Event<> onResourcesLoaded;

private:
    platform::Routine loadRoutine();

    platform::Host* activity;
    platform::Host::RoutineId routineId = 0;
    bool loaded = false;
};

} // namespace com::velk::quillmoor::scenes::game::common
