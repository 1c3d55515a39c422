#pragma once

#include <map>
#include <string>

#include "platform/DataFolder.h"

namespace com::velk::platform::headless {

// Packaged data read from a directory, with in-memory files laid over it (tests use these to feed
// broken or missing data).
class DirectoryDataFolder : public DataFolder {
public:
    explicit DirectoryDataFolder(std::string root = {}) : root(std::move(root)) {}
    std::optional<Bytes> read(const std::string& relativePath) override;

    void setRoot(std::string dir) { root = std::move(dir); }
    void put(const std::string& relativePath, Bytes bytes) { overlay[relativePath] = std::move(bytes); }
    void put(const std::string& relativePath, const std::string& text) {
        overlay[relativePath] = Bytes(text.begin(), text.end());
    }
    // Makes a file read as missing even when the directory has it.
    void hide(const std::string& relativePath) { hidden[relativePath] = true; }
    int readCount() const { return reads; }

private:
    std::string root;
    std::map<std::string, Bytes> overlay;
    std::map<std::string, bool> hidden;
    int reads = 0;
};

} // namespace com::velk::platform::headless
