/*
 * Turns command-line arguments into a settings object or one error text. parse() walks the list
 * once, left to right, and options that take a value consume the next argument by moving the
 * shared index. The first bad option ends the walk, so a half-filled object is not returned. When
 * an option is repeated the last value wins, except that screenshots add up.
 */
#include "platform/sdl/EngineOptions.h"

#include <charconv>

namespace com::velk::platform::sdl {

namespace {

// Digits only: no sign, no spaces, no trailing text.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // A number too big for 64 bits shows up in ec; "12a" reads as 12 but stops short of the end,
    // so it is refused.
    return ec == std::errc() && ptr == end;
}

bool parseWindowSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "800x600x2" leaves "600x2" as the height, which parseUnsigned
    // refuses.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    std::uint64_t pw = 0;
    std::uint64_t ph = 0;
    if (!parseUnsigned(text.substr(0, x), pw) || !parseUnsigned(text.substr(x + 1), ph)) {
        return false;
    }
    // Checked while still 64 bits wide, so a huge number cannot wrap into an accepted int. The
    // outputs are written only after this.
    if (pw < 1 || ph < 1 || pw > EngineOptions::MAX_WINDOW_SIZE || ph > EngineOptions::MAX_WINDOW_SIZE) {
        return false;
    }
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

} // namespace

std::optional<EngineOptions> EngineOptions::parse(const std::vector<std::string>& args, std::string& error) {
    EngineOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // Moving the loop's own index keeps the value from being read as an option next. It is
            // taken as it stands: "--data --fullscreen" names a folder "--fullscreen".
            out = args[++i];
            return true;
        };
        std::string v;
        if (name == "--fullscreen") {
            o.fullscreen = true;
        } else if (name == "--help" || name == "-h") {
            // Does not end the parse, so a bad option after it still yields an error.
            o.help = true;
        } else if (name == "--window") {
            if (!value(v)) {
                return std::nullopt;
            }
            if (!parseWindowSize(v, o.windowWidth, o.windowHeight)) {
                error = "option --window expects WIDTHxHEIGHT (1 to " + std::to_string(MAX_WINDOW_SIZE) +
                        " pixels each), got '" + v + "'";
                return std::nullopt;
            }
        } else if (name == "--data" || name == "--prefs" || name == "--input") {
            if (!value(v)) {
                return std::nullopt;
            }
            if (v.empty()) {
                error = "option " + name + " needs a non-empty path";
                return std::nullopt;
            }
            (name == "--data" ? o.dataDir : name == "--prefs" ? o.prefsDir : o.inputFile) = v;
        } else if (name == "--frames") {
            if (!value(v)) {
                return std::nullopt;
            }
            // Zero is refused because a frames field of 0 means no limit.
            if (!parseUnsigned(v, o.frames) || o.frames == 0) {
                error = "option --frames expects a positive whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else if (name == "--screenshot") {
            if (!value(v)) {
                return std::nullopt;
            }
            // Only the first colon separates, so "3:a:b.png" gives frame 3 and file "a:b.png",
            // while "3:" fails for lack of a file name.
            std::size_t colon = v.find(':');
            Screenshot s;
            if (colon == std::string::npos || !parseUnsigned(v.substr(0, colon), s.frame) || s.frame == 0 ||
                colon + 1 >= v.size()) {
                error = "option --screenshot expects FRAME:FILE with FRAME from 1, got '" + v + "'";
                return std::nullopt;
            }
            s.file = v.substr(colon + 1);
            o.screenshots.push_back(std::move(s));
        } else {
            error = "unknown option '" + name + "' (try --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string EngineOptions::usage() {
    return "usage: quillmoor [--window WxH] [--fullscreen] [--data DIR] [--prefs DIR] [--frames N]\n"
           "                 [--screenshot N:FILE]... [--input FILE]\n"
           "  --input FILE   one event a line: '<frame> down|move|up <x> <y>' or '<frame> back',\n"
           "                 positions in canvas units, '#' starts a comment\n";
}

} // namespace com::velk::platform::sdl
