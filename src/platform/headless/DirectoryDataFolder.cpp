#include "platform/headless/DirectoryDataFolder.h"

#include <fstream>

#include "platform/Log.h"

namespace com::velk::platform::headless {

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
    if (!root.empty()) {
        std::ifstream in(root + "/" + relativePath, std::ios::binary);
        if (in) {
            // In chunks, as the SDL folder reads: a byte at a time cost a level's load milliseconds on
            // the frame thread.
            Bytes bytes;
            char chunk[1 << 16];
            while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
                bytes.insert(bytes.end(), chunk, chunk + in.gcount());
            }
            return bytes;
        }
    }
    Log::line("Cannot read data file: " + relativePath);
    return std::nullopt;
}

} // namespace com::velk::platform::headless
