#pragma once

#include <string>

namespace com::velk::platform::skeleton {

class Armature;

// One animation event as handed to listeners.
struct EventObject {
    static constexpr const char* START = "start";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* LOOP_COMPLETE = "loopComplete";
    static constexpr const char* FRAME_EVENT = "frameEvent";

    std::string type;
    std::string animationName;
    std::string name; // the frame event's name; empty for the other types
    Armature* armature = nullptr;
};

} // namespace com::velk::platform::skeleton
