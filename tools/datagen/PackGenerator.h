#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "AtlasWriter.h"
#include "OutputFolder.h"
#include "PackPlan.h"

namespace datagen {

// Writes the whole data pack from the manifests: atlases, glyph fonts, texts, sound libraries with their
// sounds, music, and "manifest_index.json", the list of every name in the pack (atlas regions, sound ids,
// music tracks, text keys, font character tables) that the game's coverage tests read.
class PackGenerator {
public:
    static constexpr const char* INDEX_FILE = "manifest_index.json";
    static constexpr const char* LABEL_FONT = "dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* EMOJI_FONT = "noto/NotoColorEmoji.ttf";

    explicit PackGenerator(std::string fontFolder = QM_FONT_DIR, unsigned threads = 0)
        : fonts(std::move(fontFolder)), threadCount(threads) {}

    // Reads the manifest folder and writes the pack; false when anything was wrong (see errors()).
    bool run(const std::string& manifestFolder, const std::string& outputFolder);
    // Writes the pack of an already read description.
    bool generate(const PackPlan& plan, OutputFolder& out);

    const std::vector<std::string>& errors() const { return problems; }
    // What the run wants said without failing (a missing emoji font).
    const std::vector<std::string>& notices() const { return notes; }
    // The colour emoji font under the font folder; empty draws no icons.
    void setEmojiFont(std::string file) { emojiFont = std::move(file); }
    // Of the last run: files whose bytes changed, and files left as they were.
    int filesWritten() const { return written; }
    int filesUnchanged() const { return unchanged; }

    static std::string indexJson(const PackPlan& plan, const std::map<std::string, AtlasWriter::Result>& atlases);
    // The folder of a library's sound files: the first segment of its url.
    static std::string soundFolder(const std::string& libraryUrl);
    static std::string libraryJson(const SoundLibraryPlan& library);

private:
    void report(std::vector<std::string> more);

    std::string fonts;
    unsigned threadCount;
    std::mutex lock;
    std::vector<std::string> problems;
    std::vector<std::string> notes;
    std::string emojiFont = EMOJI_FONT;
    int written = 0;
    int unchanged = 0;
};

} // namespace datagen
