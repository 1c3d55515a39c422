/*
 * Keeps listeners in one list, in the order of adding, and calls those whose type matches. A
 * removed listener is only marked with id 0, so the indices of a running dispatch stay valid. The
 * depth count covers nested dispatches, and marked entries are erased once it is back at 0.
 */
#include "platform/skeleton/EventDispatcher.h"

#include <algorithm>

namespace com::velk::platform::skeleton {

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id != 0 && e.type == type; });
}

void EventDispatcher::dispatchEvent(const std::string& type, const EventObject& event) {
    ++depth;
    // Fixed before the loop, so entries added by a listener lie past the end. The loop goes by
    // index because push_back may move the vector's storage and break iterators.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].id == 0 || entries[i].type != type) {
            continue;
        }
        // A copy: the listener may remove itself while it runs.
        Listener listener = entries[i].listener;
        listener(type, event);
    }
    if (--depth == 0) {
        compact();
    }
}

IEventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId++;
    entries.push_back({id, type, std::move(listener)});
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    for (auto& e : entries) {
        if (e.id == id && e.type == type) {
            e.id = 0;
            e.listener = nullptr;
        }
    }
    if (depth == 0) {
        compact();
    }
}

void EventDispatcher::compact() {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.id == 0; }),
                  entries.end());
}

} // namespace com::velk::platform::skeleton
