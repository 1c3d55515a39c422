/*
 * Small checks shared by the manifest readers: colours, relative paths, member names and wave
 * names. None of them throws on bad input; they answer with a bool or add a line to `errors`, and
 * the caller decides what follows.
 */
#include "ManifestFields.h"

#include <sstream>

namespace datagen::manifest {

// Leaves `out` untouched on failure. "#ff8000" gives 255, 128, 0.
bool parseColour(const std::string& s, Rgb& out, bool seeThrough) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if ((s.size() != 7 && !(seeThrough && s.size() == 9)) || s[0] != '#') {
        return false;
    }
    // The last two digits start as 15, so a colour without alpha digits gets 255, fully opaque.
    int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};
    for (int i = 0; i + 1 < static_cast<int>(s.size()); ++i) {
        v[i] = hex(s[static_cast<std::size_t>(i) + 1]);
        if (v[i] < 0) {
            return false;
        }
    }
    out = Rgb{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
              static_cast<std::uint8_t>(v[4] * 16 + v[5]), static_cast<std::uint8_t>(v[6] * 16 + v[7])};
    return true;
}

// Refuses "/a", "a//b", "./a" and "a/../b", and a backslash anywhere.
bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

void onlyKnown(const Json& object, std::initializer_list<const char*> keys, const std::string& where,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        // "comment" is accepted in every object checked here, without being listed in `keys`.
        bool known = it.key() == "comment";
        for (const char* k : keys) {
            known = known || it.key() == k;
        }
        if (!known) {
            errors.push_back(where + ": unknown member \"" + it.key() + "\"");
        }
    }
}

// An unknown name also returns Sine, so only `ok` tells the two apart.
SoundLayer::Wave parseWave(const std::string& name, bool& ok) {
    ok = true;
    if (name == "sine") return SoundLayer::Wave::Sine;
    if (name == "triangle") return SoundLayer::Wave::Triangle;
    if (name == "square") return SoundLayer::Wave::Square;
    if (name == "saw") return SoundLayer::Wave::Saw;
    if (name == "noise") return SoundLayer::Wave::Noise;
    ok = false;
    return SoundLayer::Wave::Sine;
}

} // namespace datagen::manifest
