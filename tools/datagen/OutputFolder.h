#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Image.h"

namespace datagen {

// The data pack's folder. Files are replaced only when their bytes change, so a rebuild that changes
// nothing leaves every timestamp alone. Safe to use from several threads for different files.
class OutputFolder {
public:
    explicit OutputFolder(std::string root) : base(std::move(root)) {}

    const std::string& root() const { return base; }
    std::string pathOf(const std::string& relative) const { return base + "/" + relative; }

    // False (with a message) when the file could not be written.
    bool write(const std::string& relative, const std::string& bytes, std::string& error);
    bool writePng(const std::string& relative, const Image& image, std::string& error);

    int filesWritten() const { return written.load(); }
    int filesUnchanged() const { return unchanged.load(); }

private:
    std::string base;
    std::atomic<int> written{0};
    std::atomic<int> unchanged{0};
};

} // namespace datagen
