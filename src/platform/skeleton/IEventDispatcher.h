/*
 * Sets the contract by which animation events reach callbacks: add one for a type, keep the
 * returned id, and give both back to remove it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/skeleton/EventObject.h"

namespace com::velk::platform::skeleton {

// Where an armature's animation events go.
class IEventDispatcher {
public:
    using Listener = std::function<void(const std::string& type, const EventObject& event)>;
    using ListenerId = std::uint64_t;

    virtual ~IEventDispatcher() = default;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual void dispatchEvent(const std::string& type, const EventObject& event) = 0;
    // The id stands for the listener because std::function objects cannot be compared with each
    // other.
    virtual ListenerId addEventListener(const std::string& type, Listener listener) = 0;
    virtual void removeEventListener(const std::string& type, ListenerId id) = 0;
};

} // namespace com::velk::platform::skeleton
