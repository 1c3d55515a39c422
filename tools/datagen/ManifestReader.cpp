/*
 * Collects the manifests of a folder into one PackPlan and then checks the whole. readFolder()
 * lists and sorts the files and passes their contents to readText(), which hands each section to
 * its own reader. These append to the shared plan and problem list and do not stop at the first
 * mistake. finish() has to run after the last file, since it looks for duplicates and for
 * references that may cross files. The plan can hold faulty entries, so errors() must be consulted
 * before it is used.
 */
#include "ManifestReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ManifestSections.h"

namespace datagen {

namespace {

using manifest::Json;

// Calls readOne for each element of an optional array section, with a path such as "a.json:
// music[0]" for messages. The index advances for faulty elements too, so it matches the position
// in the file.
template <typename F>
void readList(const Json& root, const char* key, const std::string& file, std::vector<std::string>& errors,
              F&& readOne) {
    if (!root.contains(key)) {
        return;
    }
    const Json& list = root.at(key);
    if (!list.is_array()) {
        errors.push_back(file + ": \"" + key + "\" must be an array");
        return;
    }
    int index = 0;
    for (const Json& item : list) {
        readOne(item, file + ": " + key + "[" + std::to_string(index++) + "]");
    }
}

} // namespace

void ManifestReader::readText(const std::string& text, const std::string& fileName) {
    // Recorded before parsing, so files() also lists a manifest whose text turns out to be no JSON
    // object.
    fileNames.push_back(fileName);
    // The last argument switches exceptions off; bad text then gives a discarded value, which has
    // to be tested before use.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(fileName + ": not a JSON object");
        return;
    }
    static const std::set<std::string> known = {"atlases", "glyphFonts", "soundLibraries", "music", "texts",
                                                "comment"};
    // An unknown section is reported but the known ones are still read. "comment" is accepted and
    // otherwise ignored.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!known.count(it.key())) {
            problems.push_back(fileName + ": unknown section \"" + it.key() + "\"");
        }
    }
    readList(root, "atlases", fileName, problems, [&](const Json& item, const std::string& where) {
        manifest::readAtlas(item, where, fileName, pack, problems);
    });
    readList(root, "glyphFonts", fileName, problems, [&](const Json& item, const std::string& where) {
        manifest::readGlyphFont(item, where, fileName, pack, problems);
    });
    readList(root, "soundLibraries", fileName, problems, [&](const Json& item, const std::string& where) {
        manifest::readSoundLibrary(item, where, fileName, pack, problems);
    });
    readList(root, "music", fileName, problems, [&](const Json& item, const std::string& where) {
        manifest::readMusic(item, where, fileName, pack, problems);
    });
    // The only section passed on whole instead of element by element, so checking its shape is
    // left to readTexts.
    if (root.contains("texts")) {
        manifest::readTexts(root.at("texts"), fileName + ": texts", fileName, pack, problems);
    }
}

bool ManifestReader::readFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // A separate error code, so that an entry whose type cannot be determined is passed over
        // without marking the whole listing as failed.
        std::error_code kind;
        if (entry.is_regular_file(kind) && entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    // A folder that cannot be opened gives an empty iteration and sets ec, so the loop above does
    // not run and the failure shows up here.
    if (ec) {
        problems.push_back(folder + ": cannot list the manifest folder (" + ec.message() + ")");
        return false;
    }
    // Directory order is unspecified. Sorting fixes the order of the plan's entries and decides
    // which file counts as the first in duplicate messages.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // A file that failed to open leaves the stream neither good nor at its end. It is reported
        // and the remaining files are still read, so the function returns true even then.
        if (!in.good() && !in.eof()) {
            problems.push_back(path.string() + ": cannot be read");
            continue;
        }
        readText(buffer.str(), path.filename().string());
    }
    return true;
}

// Call it once: a second call would append the same messages again. It only reports and does not
// remove duplicates from the plan.
void ManifestReader::finish() {
    pack.languages.assign(LANGUAGES.begin(), LANGUAGES.end());
    std::map<std::string, std::string> atlasUrls;
    for (const AtlasPlan& atlas : pack.atlases) {
        // emplace keeps the existing entry when the key is taken, so it->second names the file
        // that came first. Three descriptions of one atlas give two messages, both pointing at
        // that file.
        auto [it, fresh] = atlasUrls.emplace(atlas.url, atlas.sourceFile);
        if (!fresh) {
            problems.push_back(atlas.sourceFile + ": atlas \"" + atlas.url + "\" is also described in " + it->second);
        }
    }
    std::map<std::string, std::string> fontRegions;
    for (const AtlasPlan& atlas : pack.atlases) {
        for (const RegionPlan& region : atlas.regions) {
            // The isFont test comes first so that ordinary regions never enter the map and may
            // share names. Font sheets must be unique across all atlases, since glyph fonts refer
            // to them by name alone.
            if (region.isFont && !fontRegions.emplace(region.name, atlas.url).second) {
                problems.push_back(region.sourceFile + ": font sheet \"" + region.name + "\" is named twice");
            }
        }
    }
    std::set<std::string> glyphNames;
    for (const GlyphFontPlan& g : pack.glyphFonts) {
        if (!glyphNames.insert(g.name).second) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" is described twice");
        }
        // Compares by content, as g.language is a string; the case must match too, so "EN" is
        // unknown.
        if (std::find_if(LANGUAGES.begin(), LANGUAGES.end(), [&](const char* c) { return g.language == c; }) ==
            LANGUAGES.end()) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" names an unknown language");
        }
        // Possible only now that every atlas is in the pack, because the host font may come from a
        // file read after this one.
        if (!pack.findFontRegion(g.hostFont)) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" names the host font \"" + g.hostFont +
                               "\", which no atlas describes");
        }
    }
    std::map<std::string, std::string> libraries;
    for (const SoundLibraryPlan& lib : pack.soundLibraries) {
        auto [it, fresh] = libraries.emplace(lib.url, lib.sourceFile);
        if (!fresh) {
            problems.push_back(lib.sourceFile + ": sound library \"" + lib.url + "\" is also described in " +
                               it->second);
        }
    }
    // Sound files share one folder per first url segment; two sounds must not write the same file.
    std::map<std::string, std::string> soundFiles;
    for (const SoundLibraryPlan& lib : pack.soundLibraries) {
        // The url "ui/menu" gives the folder "ui"; a url without a slash is used whole, since
        // substr accepts npos as the length. A sound "tap" without a file name in "ui/menu" thus
        // collides with one whose fileName is "tap" in "ui/game".
        const std::string folder = lib.url.substr(0, lib.url.find('/'));
        for (const SoundPlan& s : lib.sounds) {
            const std::string file = folder + "/" + (s.fileName.empty() ? s.name : s.fileName);
            auto [it, fresh] = soundFiles.emplace(file, lib.url + ":" + s.name);
            if (!fresh) {
                problems.push_back(lib.sourceFile + ": sound \"" + s.name + "\" would overwrite the file of " +
                                   it->second);
            }
        }
    }
    std::set<std::string> tracks;
    for (const MusicPlan& m : pack.music) {
        if (!tracks.insert(m.name).second) {
            problems.push_back(m.sourceFile + ": music track \"" + m.name + "\" is described twice");
        }
    }
    // Keys must be unique over all files together, not only within one.
    std::map<std::string, std::string> keys;
    for (const TextEntry& t : pack.texts) {
        auto [it, fresh] = keys.emplace(t.key, t.sourceFile);
        if (!fresh) {
            problems.push_back(t.sourceFile + ": text key \"" + t.key + "\" is also given in " + it->second);
        }
    }
}

} // namespace datagen
