#include "platform/Log.h"

#include <cstdio>

namespace com::velk::platform {

Log::Sink& Log::sink() {
    static Sink s = [](std::string_view text) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    };
    return s;
}

void Log::line(std::string_view text) {
    if (sink()) {
        sink()(text);
    }
}

Log::Sink Log::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

} // namespace com::velk::platform
