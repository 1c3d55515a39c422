#include "platform/headless/DirectoryDataFolder.h"

#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace com::velk::platform::headless {

namespace {

// A size above this is not believed enough to take the memory up front.
constexpr std::uintmax_t SIZE_HINT_LIMIT = std::uintmax_t{512} << 20;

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
    const std::string path = root + "/" + relativePath;
    std::error_code error;
    // A folder opens as a stream too, and would read as an empty file.
    if (!root.empty() && std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            // In chunks, as the SDL folder reads: a byte at a time cost a level's load milliseconds on
            // the frame thread.
            Bytes bytes;
            // The size is a hint for one allocation; the reading goes on to the end whatever it says.
            const std::uintmax_t size = std::filesystem::file_size(path, error);
            if (!error && size <= SIZE_HINT_LIMIT) {
                bytes.reserve(static_cast<std::size_t>(size));
            }
            char chunk[1 << 16];
            while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
                bytes.insert(bytes.end(), chunk, chunk + in.gcount());
            }
            if (keep) {
                kept[relativePath] = bytes;
            }
            return bytes;
        }
    }
    Log::line("Cannot read data file: " + relativePath);
    return std::nullopt;
}

} // namespace com::velk::platform::headless
