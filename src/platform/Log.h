#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace com::velk::platform {

// The one-line debug log. Backends point the sink at stderr; tests capture it.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void line(std::string_view text);
    // Returns the previous sink so a test can restore it.
    static Sink setSink(Sink sink);

private:
    static Sink& sink();
    static std::mutex& lock();
};

} // namespace com::velk::platform
