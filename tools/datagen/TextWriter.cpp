/*
 * Prepares the plan's texts once, in the constructor, in the character order and forms that get
 * stored. The queries, the check and the writing then work from that one table, so the characters
 * tested for a glyph are the ones that reach the files. Plan order decides the order of keys in a
 * file, since the table itself is sorted.
 */
#include "TextWriter.h"

#include <nlohmann/json.hpp>

#include "ArabicJoiner.h"
#include "DevanagariOrder.h"
#include "Utf8.h"

namespace datagen {

// Keeps a reference to the pack, which must outlive the writer. Text that does not decode is
// stored as an empty string, so it adds no characters to the later checks.
TextWriter::TextWriter(const PackPlan& pack) : plan(pack), hostFont(pack.findFontRegion(DEFAULT_FONT)) {
    for (const TextEntry& entry : plan.texts) {
        for (const auto& [lang, text] : entry.byLanguage) {
            std::u32string chars = Utf8::decode(text).value_or(std::u32string());
            if (lang == "ar") {
                chars = ArabicJoiner::join(chars);
            } else if (lang == "hi") {
                chars = DevanagariOrder::visualOrder(chars);
            }
            texts[lang][entry.key] = chars;
        }
    }
}

bool TextWriter::hostDraws(char32_t c) const {
    if (hostFont == nullptr) {
        return false;
    }
    const FontSheetPlan& f = hostFont->font;
    if (f.chars.find(c) != std::u32string::npos) {
        return true;
    }
    // An extra character has no glyph of its own: its position in extraMapping selects the
    // look-alike in extraMappingSource, and that one must be among the sheet's chars.
    const std::size_t j = f.extraMapping.find(c);
    return j != std::u32string::npos && f.chars.find(f.extraMappingSource[j]) != std::u32string::npos;
}

std::set<char32_t> TextWriter::glyphFontChars(const std::string& language) const {
    std::set<char32_t> out;
    auto it = texts.find(language);
    if (it == texts.end()) {
        return out;
    }
    for (const TextEntry& entry : plan.texts) {
        // The count test also guards the at() below, which throws for a missing key.
        if (!entry.drawn || !it->second.count(entry.key)) {
            continue;
        }
        for (char32_t c : it->second.at(entry.key)) {
            if (!isBlank(c) && !hostDraws(c)) {
                out.insert(c);
            }
        }
    }
    return out;
}

void TextWriter::check(std::vector<std::string>& errors) const {
    // Without the host font hostDraws refuses every character, so one error replaces a flood of
    // them.
    if (hostFont == nullptr) {
        errors.push_back(std::string("no atlas describes the font sheet \"") + DEFAULT_FONT + "\" that draws the texts");
        return;
    }
    for (const TextEntry& entry : plan.texts) {
        if (!entry.drawn) {
            continue;
        }
        for (const auto& [lang, text] : entry.byLanguage) {
            bool hasGlyphFont = false;
            for (const GlyphFontPlan& g : plan.glyphFonts) {
                hasGlyphFont = hasGlyphFont || g.language == lang;
            }
            if (hasGlyphFont) {
                continue; // whatever the default font lacks goes into the glyph font
            }
            // One report per character and text, however often it occurs there.
            std::set<char32_t> reported;
            const auto byLang = texts.find(lang);
            if (byLang == texts.end() || !byLang->second.count(entry.key)) {
                continue;
            }
            for (char32_t c : byLang->second.at(entry.key)) {
                if (!isBlank(c) && !hostDraws(c) && reported.insert(c).second) {
                    errors.push_back(entry.sourceFile + ": text \"" + entry.key + "\" (" + lang + ") uses " +
                                     Utf8::describe(c) + ", which the default font cannot draw");
                }
            }
        }
    }
}

std::string TextWriter::fileText(const std::vector<std::pair<std::string, std::string>>& keyedTexts) {
    // The ordered variant keeps insertion order, where plain json would sort the keys. A repeated
    // key keeps its first place and takes the last text.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [key, text] : keyedTexts) {
        table[key] = text;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    root["texts"] = table;
    // ensure_ascii off: the reader takes the characters between the quotes as they stand
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool TextWriter::write(OutputFolder& out, std::vector<std::string>& errors) const {
    bool ok = true;
    for (const std::string& lang : plan.languages) {
        std::vector<std::pair<std::string, std::string>> keyed;
        for (const TextEntry& entry : plan.texts) {
            auto byLang = texts.find(lang);
            if (byLang == texts.end() || !byLang->second.count(entry.key)) {
                continue;
            }
            keyed.emplace_back(entry.key, Utf8::encode(byLang->second.at(entry.key)));
        }
        std::string error;
        if (!out.write("Texts/" + lang + ".json", fileText(keyed), error)) {
            // A failed file is noted and the remaining languages are still written.
            errors.push_back(error);
            ok = false;
        }
    }
    return ok;
}

} // namespace datagen
