#include "platform/headless/DirectoryDataFolder.h"

#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace com::velk::platform::headless {

namespace {

// In one block: a byte at a time costs a call per byte, which instrumented builds make slow.
std::optional<Bytes> readWhole(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<Bytes> DirectoryDataFolder::read(const std::string& relativePath) {
    ++reads;
    if (!isSafePath(relativePath)) {
        Log::line("Unsafe data path: " + relativePath);
        return std::nullopt;
    }
    if (hidden.count(relativePath) != 0) {
        Log::line("Cannot read data file: " + relativePath);
        return std::nullopt;
    }
    auto it = overlay.find(relativePath);
    if (it != overlay.end()) {
        return it->second;
    }
    if (auto k = kept.find(relativePath); k != kept.end()) {
        return k->second;
    }
    if (!root.empty()) {
        if (auto bytes = readWhole(root + "/" + relativePath)) {
            if (keep) {
                kept[relativePath] = *bytes;
            }
            return bytes;
        }
    }
    Log::line("Cannot read data file: " + relativePath);
    return std::nullopt;
}

} // namespace com::velk::platform::headless
