/*
 * Turns a text script of timed pointer and back events into a list that is played frame by frame.
 * load reads a file and hands its text to parse, which checks each line, stops at the first bad
 * one and sorts the events by frame. takeDue then walks that list with a cursor that only moves
 * forward, so it expects frame numbers that do not fall. canvasToScreen stands apart and converts
 * a script position into the screen position the game would map back to it.
 */
#include "platform/sdl/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace com::velk::platform::sdl {

namespace {

// Splits at spaces, tabs and carriage returns, so files with Windows line ends work too. The words
// are views into the line and are valid only as long as its text.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Accepts a whole number from 1 that fills the entire word: "12x", "0", "-3" and values too large
// for 64 bits all fail. out may have been changed even then.
bool parseFrame(std::string_view w, std::uint64_t& out) {
    if (w.empty() || w[0] < '0' || w[0] > '9') {
        return false;
    }
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && ptr == w.data() + w.size() && out >= 1;
}

bool parseCoordinate(std::string_view w, float& out) {
    if (w.empty()) {
        return false;
    }
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    // from_chars also reads words such as "inf" and "nan", which are no usable position.
    return ec == std::errc() && ptr == w.data() + w.size() && std::isfinite(out);
}

} // namespace

// Returns the script, or nothing with error set to the line number and the reason. A text without
// events gives an empty script, not a failure.
std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The <= lets an empty text or the rest after a final newline pass as one blank line. pos then
    // becomes size + 1 and ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count as well, so the number matches what an editor shows.
        ++lineNumber;
        std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        auto words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        Event e;
        e.line = lineNumber;
        if (!parseFrame(words[0], e.frame)) {
            return fail("frame must be a whole number from 1, got '" + std::string(words[0]) + "'");
        }
        if (words.size() < 2) {
            return fail("missing event (down, move, up or back)");
        }
        std::string_view kind = words[1];
        if (kind == "back") {
            if (words.size() != 2) {
                return fail("'back' takes no position");
            }
            e.action = Action::Back;
        } else if (kind == "down" || kind == "move" || kind == "up") {
            e.action = kind == "down" ? Action::Down : kind == "move" ? Action::Move : Action::Up;
            if (words.size() != 4) {
                return fail("'" + std::string(kind) + "' needs an x and a y in canvas units");
            }
            if (!parseCoordinate(words[2], e.x) || !parseCoordinate(words[3], e.y)) {
                return fail("bad position '" + std::string(words[2]) + " " + std::string(words[3]) + "'");
            }
        } else {
            return fail("unknown event '" + std::string(kind) + "' (down, move, up or back)");
        }
        script.list.push_back(e);
    }
    // The sort has to be stable: a down and an up on the same frame must keep their order in the
    // script.
    std::stable_sort(script.list.begin(), script.list.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

// Inverts the mapping below. With a ratio of 2, no offsets and sh = 500, canvas y 300 gives 500 -
// 150 = 350. Both sw and sh must be above zero, as they are divisors.
PointerPosition InputScript::canvasToScreen(float x, float y, int sw, int sh) {
    // The game maps a pointer with: canvas x = ratio * px - offsetX, canvas y = ratio * (sh - py) - offsetY.
    long long wide = static_cast<long long>(sw) * CANVAS_HEIGHT / sh;
    int canvasWidth = static_cast<int>(std::max<long long>(CANVAS_MIN_WIDTH, wide));
    // The larger ratio wins, so the canvas fits within the scaled screen on both axes; the offsets
    // centre what is left over.
    float ratio = std::max(static_cast<float>(canvasWidth) / static_cast<float>(sw),
                           static_cast<float>(CANVAS_HEIGHT) / static_cast<float>(sh));
    float offsetX = std::trunc((ratio * static_cast<float>(sw) - static_cast<float>(canvasWidth)) * 0.5f);
    float offsetY = std::trunc((ratio * static_cast<float>(sh) - static_cast<float>(CANVAS_HEIGHT)) * 0.5f);
    PointerPosition p;
    p.x = (x + offsetX) / ratio;
    p.y = static_cast<float>(sh) - (y + offsetY) / ratio;
    return p;
}

std::vector<InputScript::Event> InputScript::takeDue(std::uint64_t frame) {
    std::vector<Event> due;
    // Uses <= so that events of skipped frames come late and are not lost. With events on frames
    // 3, 5 and 5, asking for 4 returns the first and asking for 5 the other two.
    while (next < list.size() && list[next].frame <= frame) {
        due.push_back(list[next++]);
    }
    return due;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // Opening a directory can succeed on some systems, so it is tested for separately. The error
    // code overload keeps that test from throwing.
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    auto script = parse(text, error);
    if (!script) {
        // parse knows only the line, so the path is put in front of its message here.
        error = path + ": " + error;
    }
    return script;
}

} // namespace com::velk::platform::sdl
