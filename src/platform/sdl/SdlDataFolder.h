#pragma once

#include <string>

#include "platform/DataFolder.h"

namespace com::velk::platform::sdl {

// Packaged data read whole through SDL_RWops (plain files here, the package's assets on Android).
class SdlDataFolder : public DataFolder {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr long long MAX_FILE_SIZE = 512LL * 1024 * 1024;

    explicit SdlDataFolder(std::string root) : root(std::move(root)) {}
    std::optional<Bytes> read(const std::string& relativePath) override;
    const std::string& rootPath() const { return root; }

private:
    std::string root;
};

} // namespace com::velk::platform::sdl
