/*
 * Turns a pack description into files by queueing jobs on a task pool: one for each atlas, glyph
 * font, library list, sound and music track, and a single one for the texts. Each job gathers its
 * own errors and hands them to report(), which merges them under a lock. The index comes after the
 * pool has run, because it needs the atlas sizes that the jobs leave in a shared map. An error
 * does not stop the other jobs; it only makes the final result false.
 */
#include "PackGenerator.h"

#include "ArmatureWriter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "EmojiRenderer.h"
#include "GlyphFontWriter.h"
#include "ManifestReader.h"
#include "MusicComposer.h"
#include "OggDecoder.h"
#include "OggEncoder.h"
#include "Random.h"
#include "SoundSynth.h"
#include "TaskPool.h"
#include "TextWriter.h"
#include "Utf8.h"

namespace datagen {

// Jobs call this from several threads. The mutex is not recursive, so a caller must not already
// hold lock. An empty list returns before locking, which spares jobs without errors the wait.
void PackGenerator::report(std::vector<std::string> more) {
    if (more.empty()) {
        return;
    }
    std::lock_guard<std::mutex> guard(lock);
    problems.insert(problems.end(), more.begin(), more.end());
}

// "Sounds/common" gives "Sounds". Without a slash find() returns npos, and the whole url is the
// folder.
std::string PackGenerator::soundFolder(const std::string& libraryUrl) {
    return libraryUrl.substr(0, libraryUrl.find('/'));
}

// ordered_json keeps the plan's order, so an unchanged plan gives unchanged text. A sound without
// its own file name gets an empty object, and a repeated name overwrites the earlier entry.
std::string PackGenerator::libraryJson(const SoundLibraryPlan& library) {
    nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
    for (const SoundPlan& s : library.sounds) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        if (!s.fileName.empty()) {
            entry["fileName"] = s.fileName;
        }
        sounds[s.name] = entry;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["sounds"] = sounds;
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Walks the plan and only looks sizes up in placed, so the order in which atlas jobs finished
// cannot show in the output.
std::string PackGenerator::indexJson(const PackPlan& plan, const std::map<std::string, AtlasWriter::Result>& placed) {
    using Json = nlohmann::ordered_json;
    Json root = Json::object();
    root["languages"] = plan.languages;
    Json atlases = Json::object();
    Json fonts = Json::object();
    for (const AtlasPlan& atlas : plan.atlases) {
        Json regions = Json::object();
        for (const RegionPlan& r : atlas.regions) {
            Json region = Json::object();
            region["w"] = r.width;
            region["h"] = r.height;
            region["cols"] = r.cols;
            region["rows"] = r.rows;
            if (r.hitMap) {
                region["hitMap"] = true;
            }
            regions[r.name] = region;
            // A font sheet is listed twice: as a region of its atlas, and here with its character
            // tables. The fonts object spans all atlases, so font names have to be unique across
            // the pack or the later one replaces the earlier.
            if (r.isFont) {
                Json font = Json::object();
                font["atlas"] = atlas.url;
                font["cols"] = r.cols;
                font["rows"] = r.rows;
                font["frameOffsets"] = {r.font.frameInset[0], r.font.frameInset[1], r.font.frameInset[2],
                                        r.font.frameInset[3]};
                font["chars"] = Utf8::encode(r.font.chars);
                font["widths"] = r.font.widths;
                font["extraMapping"] = Utf8::encode(r.font.extraMapping);
                font["extraMappingSource"] = Utf8::encode(r.font.extraMappingSource);
                fonts[r.name] = font;
            }
        }
        Json entry = Json::object();
        auto it = placed.find(atlas.url);
        // An atlas with no entry in placed still lists its regions, just without width and height.
        if (it != placed.end()) {
            entry["width"] = it->second.width;
            entry["height"] = it->second.height;
        }
        entry["regions"] = regions;
        atlases[atlas.url] = entry;
    }
    root["atlases"] = atlases;
    root["fonts"] = fonts;
    Json glyphFonts = Json::object();
    for (const GlyphFontPlan& g : plan.glyphFonts) {
        Json entry = Json::object();
        entry["language"] = g.language;
        entry["hostFont"] = g.hostFont;
        entry["charsScale"] = g.charsScale;
        entry["yOffset"] = g.yOffset;
        glyphFonts[g.name] = entry;
    }
    root["glyphFonts"] = glyphFonts;
    Json libraries = Json::object();
    for (const SoundLibraryPlan& lib : plan.soundLibraries) {
        Json ids = Json::array();
        for (const SoundPlan& s : lib.sounds) {
            ids.push_back(s.name);
        }
        libraries[lib.url] = ids;
    }
    root["soundLibraries"] = libraries;
    Json music = Json::array();
    for (const MusicPlan& m : plan.music) {
        music.push_back(m.name);
    }
    root["music"] = music;
    Json keys = Json::array();
    for (const TextEntry& t : plan.texts) {
        keys.push_back(t.key);
    }
    root["texts"] = keys;
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

namespace {

// An encoded sound counts only when it decodes to exactly the samples that went in.
std::string checkEncoded(const std::string& bytes, std::size_t samples, int sampleRate) {
    // The result is an error text to put after the sound's name; an empty one means the bytes
    // passed.
    if (bytes.empty()) {
        return "could not be encoded";
    }
    const std::optional<OggDecoder::Result> decoded = OggDecoder::decode(bytes);
    if (!decoded || decoded->sampleRate != sampleRate || decoded->channels != 1) {
        return "does not read back as mono Ogg Vorbis";
    }
    // The count is what is compared: Vorbis is lossy, so the sample values themselves do not come
    // back bit for bit.
    if (decoded->samples.size() != samples) {
        return "reads back as " + std::to_string(decoded->samples.size()) + " samples instead of " +
               std::to_string(samples);
    }
    return {};
}

} // namespace

// Returns whether problems is empty, and nothing here clears that list, so errors from an earlier
// call on the same generator count too.
bool PackGenerator::generate(const PackPlan& plan, OutputFolder& out) {
    const TextWriter texts(plan);
    {
        std::vector<std::string> found;
        texts.check(found);
        report(found);
    }

    TaskPool pool;
    // The jobs capture this map, its mutex, texts and the writers by reference, so the pool has to
    // finish before this function returns.
    std::map<std::string, AtlasWriter::Result> placed;
    std::mutex placedLock;
    std::string emoji = emojiFont;
    // A font that does not open is a notice, not an error. Only the local copy is cleared, so the
    // setting survives for another call.
    if (!emoji.empty() && !EmojiRenderer().open(fonts + "/" + emoji)) {
        notes.push_back("no colour emoji font " + fonts + "/" + emoji + ": the pictures are drawn without icons");
        emoji.clear();
    }
    const AtlasWriter atlasWriter(fonts, LABEL_FONT, emoji);
    for (const AtlasPlan& atlas : plan.atlases) {
        // The pointer is captured by value because the loop variable is gone by the time the job
        // runs, while the plan's element stays put.
        pool.add([&, atlasPtr = &atlas]() {
            std::vector<std::string> found;
            AtlasWriter::Result result = atlasWriter.write(*atlasPtr, out, found);
            report(found);
            // Inserting into a std::map from several threads needs the lock. It is taken after the
            // atlas is written, so the slow work still runs in parallel.
            std::lock_guard<std::mutex> guard(placedLock);
            placed[atlasPtr->url] = result;
        });
    }
    const GlyphFontWriter glyphWriter(fonts);
    for (const GlyphFontPlan& g : plan.glyphFonts) {
        pool.add([&, gPtr = &g]() {
            std::vector<std::string> found;
            glyphWriter.write(*gPtr, texts.glyphFontChars(gPtr->language), out, found);
            report(found);
        });
    }
    pool.add([&]() {
        std::vector<std::string> found;
        texts.write(out, found);
        report(found);
    });
    for (const SoundLibraryPlan& lib : plan.soundLibraries) {
        pool.add([&, libPtr = &lib]() {
            std::string error;
            if (!out.write(libPtr->url + ".json", libraryJson(*libPtr), error)) {
                report({error});
            }
        });
        for (const SoundPlan& sound : lib.sounds) {
            pool.add([&, libPtr = &lib, soundPtr = &sound]() {
                const std::vector<float> samples = SoundSynth::render(*soundPtr, libPtr->sampleRate);
                // This name is both the file name and the source of the stream serial. Libraries
                // whose urls share a first segment share a folder, so it must be unique among
                // them, or two jobs would write one path.
                const std::string file = soundPtr->fileName.empty() ? soundPtr->name : soundPtr->fileName;
                // With the serial hashed from the name, a rebuild with equal samples gives equal
                // bytes, and OutputFolder leaves the file alone.
                const std::string bytes =
                    OggEncoder::encode(samples, libPtr->sampleRate, libPtr->quality, Random::hash(file));
                std::string error = checkEncoded(bytes, samples.size(), libPtr->sampleRate);
                if (!error.empty()) {
                    // error is still empty when the else branch is reached, so write() can fill
                    // the same string.
                    report({libPtr->sourceFile + ": sound \"" + soundPtr->name + "\" " + error});
                } else if (!out.write(soundFolder(libPtr->url) + "/" + file + ".ogg", bytes, error)) {
                    report({error});
                }
            });
        }
    }
    for (const MusicPlan& m : plan.music) {
        pool.add([&, mPtr = &m]() {
            const std::vector<float> samples = MusicComposer::compose(*mPtr);
            const std::string bytes = OggEncoder::encode(samples, mPtr->sampleRate, mPtr->quality, Random::hash(mPtr->name));
            std::string error = checkEncoded(bytes, samples.size(), mPtr->sampleRate);
            if (!error.empty()) {
                report({mPtr->sourceFile + ": music \"" + mPtr->name + "\" " + error});
            } else if (!out.write("Music/" + mPtr->name + ".ogg", bytes, error)) {
                report({error});
            }
        });
    }
    // From here on placed is read without placedLock, which holds only because no job is left
    // running.
    pool.run(threadCount);
    {
        std::lock_guard<std::mutex> guard(lock);
        std::sort(problems.begin(), problems.end()); // the jobs finish in any order; the report does not
    }

    std::string error;
    // The index is written even when jobs reported errors. Its own error is added after the sort
    // and so stands last.
    if (!out.write(INDEX_FILE, indexJson(plan, placed), error)) {
        report({error});
    }
    return problems.empty();
}

// Manifest errors end the run before any output is written. finish() has to come before errors()
// and plan() are used.
bool PackGenerator::run(const std::string& manifestFolder, const std::string& outputFolder) {
    ManifestReader reader;
    reader.readFolder(manifestFolder);
    reader.finish();
    if (!reader.errors().empty()) {
        report(reader.errors());
        return false;
    }
    OutputFolder out(outputFolder);
    bool ok = generate(reader.plan(), out);
    std::vector<std::string> armatureErrors;
    // Runs even after generate() failed, so that one run reports the armature errors as well.
    if (!ArmatureWriter::writeAll(manifestFolder, out, armatureErrors)) {
        report(armatureErrors);
        ok = false;
    }
    // Read after the armatures, so their files are counted too.
    written = out.filesWritten();
    unchanged = out.filesUnchanged();
    return ok;
}

} // namespace datagen
