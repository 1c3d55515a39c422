#include "platform/headless/DirectoryDataFolder.h"

#include <fstream>
#include <iterator>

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
            return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    Log::line("Cannot read data file: " + relativePath);
    return std::nullopt;
}

} // namespace com::velk::platform::headless
