/*
 * Gathers log lines in memory by swapping the log's sink for its own on construction and putting
 * the old one back on destruction, so nested captures must end in reverse order.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace com::velk::testing {

// Collects the debug log while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture() {
        previous = platform::Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { platform::Log::setSink(std::move(previous)); }
    // The installed sink holds this object's address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const std::string& needle) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(needle) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;

private:
    platform::Log::Sink previous;
};

} // namespace com::velk::testing
