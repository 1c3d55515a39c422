#pragma once

#include <vector>

#include "platform/skeleton/IEventDispatcher.h"

namespace com::velk::platform::skeleton {

// Listeners by event type, called in the order they were added. Adding or removing listeners from
// inside a listener is safe: a removed one is not called any more, an added one waits for the next
// event.
class EventDispatcher : public IEventDispatcher {
public:
    bool hasEventListener(const std::string& type) const override;
    void dispatchEvent(const std::string& type, const EventObject& event) override;
    ListenerId addEventListener(const std::string& type, Listener listener) override;
    void removeEventListener(const std::string& type, ListenerId id) override;

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
    };
    void compact();

    std::vector<Entry> entries;
    ListenerId nextId = 1;
    int depth = 0;
};

} // namespace com::velk::platform::skeleton
