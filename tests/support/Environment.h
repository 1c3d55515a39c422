#pragma once

#include <cstdlib>

namespace com::velk::testing {

// A positive count from the environment (long runs are sized and shared between processes this
// way), or the fallback when it is unset, not a number or not above zero.
inline int positiveFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr) {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value <= 1'000'000'000L ? static_cast<int>(value) : fallback;
}

} // namespace com::velk::testing
