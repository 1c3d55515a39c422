#pragma once

#include "platform/skeleton/IEventDispatcher.h"

namespace com::velk::platform::skeleton {

// The clock and event delivery of one armature (each placed armature has its own). Events queued
// while the armature advances are delivered through the event manager at the end of that advance.
class RuntimeInstance {
public:
    explicit RuntimeInstance(IEventDispatcher* eventManager = nullptr) : manager(eventManager) {}

    IEventDispatcher* eventManager() const { return manager; }
    void setEventManager(IEventDispatcher* eventManager) { manager = eventManager; }

    // Seconds this clock has run (each step clamped like the armature's).
    void advanceTime(float seconds);
    double time() const { return clock; }

    // Hands one event to the manager when it has a listener for the type.
    void deliver(const EventObject& event);

private:
    IEventDispatcher* manager;
    double clock = 0.0;
};

} // namespace com::velk::platform::skeleton
