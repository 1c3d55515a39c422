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

    void setRoot(std::string dir) {
        root = std::move(dir);
        kept.clear();
    }
    void put(const std::string& relativePath, Bytes bytes) { overlay[relativePath] = std::move(bytes); }
    void put(const std::string& relativePath, const std::string& text) {
        overlay[relativePath] = Bytes(text.begin(), text.end());
    }
    // Makes a file read as missing even when the directory has it.
    void hide(const std::string& relativePath) { hidden[relativePath] = true; }
    // For a run that reads one unchanging pack over and over (the fuzzer): files read from the directory
    // are kept in memory and handed out again from there.
    void keepReads(bool on) {
        keep = on;
        kept.clear();
    }
    int readCount() const { return reads; }

private:
    std::string root;
    std::map<std::string, Bytes> overlay;
    std::map<std::string, bool> hidden;
    std::map<std::string, Bytes> kept;
    bool keep = false;
    int reads = 0;
};

} // namespace com::velk::platform::headless
