/*
 * Passes each line of text to a replaceable sink, stderr by default, with one mutex held for both
 * logging and swapping.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace com::velk::platform {

Log::Sink& Log::sink() {
    static Sink s = [](std::string_view text) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    };
    return s;
}

std::mutex& Log::lock() {
    static std::mutex m;
    return m;
}

void Log::line(std::string_view text) {
    // Workers log too (a sound that does not decode).
    std::lock_guard<std::mutex> hold(lock());
    if (sink()) {
        // The sink runs with the lock held, so it must not call line or setSink itself.
        sink()(text);
    }
}

Log::Sink Log::setSink(Sink s) {
    std::lock_guard<std::mutex> hold(lock());
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

} // namespace com::velk::platform
