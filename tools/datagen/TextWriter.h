#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "OutputFolder.h"
#include "PackPlan.h"

namespace datagen {

// Writes "Texts/" + language + ".json" for every language: {"texts": {key: text}} in the manifests' order,
// UTF-8 as it stands and no escape but \n. Arabic is stored joined (presentation forms) and Hindi with its
// short i sign in front of its consonants, as the game draws them. Every character must be drawable: by the
// default font (its own or look-alike glyphs) or, for a language with a glyph font, by that font.
class TextWriter {
public:
    static constexpr const char* DEFAULT_FONT = "font_default";

    explicit TextWriter(const PackPlan& pack);

    // The texts as stored in the pack, per language and key.
    const std::map<std::string, std::map<std::string, std::u32string>>& stored() const { return texts; }
    // The characters of a language's texts that its glyph font must hold.
    std::set<char32_t> glyphFontChars(const std::string& language) const;

    // Reports characters no font of their language can draw; the glyph font's own face is checked when
    // the glyph font is written.
    void check(std::vector<std::string>& errors) const;
    bool write(OutputFolder& out, std::vector<std::string>& errors) const;

    static std::string fileText(const std::vector<std::pair<std::string, std::string>>& keyedTexts);

private:
    bool hostDraws(char32_t c) const;
    static bool isBlank(char32_t c) { return c == U' ' || c == U'\n'; }

    const PackPlan& plan;
    const RegionPlan* hostFont = nullptr;
    std::map<std::string, std::map<std::string, std::u32string>> texts;
};

} // namespace datagen
