/*
 * Compares before it replaces: the bytes on disk are read back first, and only a difference leads
 * to a new file. A picture is encoded to a scratch file, whose bytes then pass through the same
 * comparison. Both counters rise only on success, so a failed write shows in neither.
 */
#include "OutputFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace datagen {

namespace {

// False means the file could not be opened, which write() takes as no old file, so a first run
// goes on to create it.
bool readAll(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

} // namespace

bool OutputFolder::write(const std::string& relative, const std::string& bytes, std::string& error) {
    const std::filesystem::path path = pathOf(relative);
    std::string existing;
    if (readAll(path, existing) && existing == bytes) {
        ++unchanged;
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A whole new file beside the old one, then renamed over it: an interrupted run leaves no torn file.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The enclosing block destroys the stream, and so flushes and closes it, before the
        // rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = path.string() + ": cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": cannot be written (" + ec.message() + ")";
        return false;
    }
    ++written;
    return true;
}

bool OutputFolder::writePng(const std::string& relative, const Image& image, std::string& error) {
    const std::filesystem::path path = pathOf(relative);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::string encoded = path.string() + ".png.part";
    if (!image.writePng(encoded)) {
        error = path.string() + ": the PNG could not be encoded";
        return false;
    }
    std::string bytes;
    const bool ok = readAll(encoded, bytes);
    // Removed before ok is tested, so the scratch file goes on both paths.
    std::filesystem::remove(encoded, ec);
    if (!ok) {
        error = path.string() + ": the PNG could not be encoded";
        return false;
    }
    return write(relative, bytes, error);
}

} // namespace datagen
