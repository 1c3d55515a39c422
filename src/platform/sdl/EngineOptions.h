#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::velk::platform::sdl {

// The executable's own options (never seen by the game): window, data and prefs folders, and the
// frame count, screenshots and input script used by tests and demos.
class EngineOptions {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_WINDOW_SIZE = 16384;

    struct Screenshot {
        std::uint64_t frame = 0; // 1 is the first frame
        std::string file;
    };

    int windowWidth = DEFAULT_WIDTH;
    int windowHeight = DEFAULT_HEIGHT;
    bool fullscreen = false;
    std::string dataDir;  // empty: "data" beside the executable
    std::string prefsDir; // empty: the platform's pref path
    std::uint64_t frames = 0; // quit after this many frames; 0 runs until quit
    std::vector<Screenshot> screenshots;
    std::string inputFile; // empty: no script
    bool help = false;

    // args excludes the program name. Nothing, with a one-line reason in `error`, when an option is
    // unknown, lacks its value or the value is malformed.
    static std::optional<EngineOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

} // namespace com::velk::platform::sdl
