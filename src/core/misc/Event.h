#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace com::velk::core::misc {

// A multicast event. Handlers run in the order they were added; adding or removing handlers while
// the event is being raised is safe: a handler removed mid-dispatch is not called, one added
// mid-dispatch waits for the next raise.
template <typename... Args>
class Event {
public:
    using Handle = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Handle add(Handler handler) {
        Handle h = nextHandle++;
        handlers.push_back({h, std::move(handler)});
        return h;
    }

    void remove(Handle handle) {
        for (auto& entry : handlers) {
            if (entry.handle == handle) {
                entry.handle = 0;
                entry.handler = nullptr;
                dirty = true;
            }
        }
        if (depth == 0) {
            compact();
        }
    }

    void clear() {
        for (auto& entry : handlers) {
            entry.handle = 0;
            entry.handler = nullptr;
        }
        dirty = true;
        if (depth == 0) {
            compact();
        }
    }

    bool empty() const {
        for (const auto& entry : handlers) {
            if (entry.handle != 0) {
                return false;
            }
        }
        return true;
    }

    void operator()(Args... args) {
        ++depth;
        std::size_t count = handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers[i].handle == 0) {
                continue;
            }
            // Copy: the handler may remove itself (and so reset the stored function) while running.
            Handler handler = handlers[i].handler;
            handler(args...);
        }
        --depth;
        if (depth == 0 && dirty) {
            compact();
        }
    }

private:
    struct Entry {
        Handle handle;
        Handler handler;
    };

    void compact() {
        std::vector<Entry> kept;
        kept.reserve(handlers.size());
        for (auto& entry : handlers) {
            if (entry.handle != 0) {
                kept.push_back(std::move(entry));
            }
        }
        handlers = std::move(kept);
        dirty = false;
    }

    std::vector<Entry> handlers;
    Handle nextHandle = 1;
    int depth = 0;
    bool dirty = false;
};

} // namespace com::velk::core::misc
