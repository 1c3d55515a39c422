#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::velk::platform {

using Bytes = std::vector<std::uint8_t>;

// The read-only packaged data.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    // The whole file, or nothing (with one log line) when it is missing, unreadable or the path is
    // not a safe relative path.
    virtual std::optional<Bytes> read(const std::string& relativePath) = 0;

    // Relative, no "..", no empty or absolute paths, no backslashes or NUL bytes.
    static bool isSafePath(std::string_view path);
};

} // namespace com::velk::platform
