/*
 * Gives a test its own folder on disk for as long as the object lives, with helpers that take
 * paths relative to it.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace datagen::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, the counter the folders within
        // one.
        path = std::filesystem::temp_directory_path() /
               ("qm_datagen_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error code form does not throw, which would end the program from a destructor.
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the folder while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path.string(); }
    std::string file(const std::string& relative) const { return (path / relative).string(); }

    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << text;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path / relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // A missing file reads as empty text.
        return s.str();
    }

    std::filesystem::path path;
};

} // namespace datagen::testing
