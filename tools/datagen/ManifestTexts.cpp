/*
 * Turns the manifest's text section into TextEntry records, one for each key whose value is an
 * object. Every code in ManifestReader::LANGUAGES is looked up, checked and stored in byLanguage;
 * a second pass over the same object then reports keys that are neither a language nor isName. A
 * text that fails a check is reported and left out, but its entry still goes to the pack with the
 * languages that passed.
 */
#include "ManifestSections.h"

#include <algorithm>

#include "ManifestReader.h"
#include "Utf8.h"

namespace datagen::manifest {

void readTexts(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object of text keys");
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string at = where + "." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object of languages");
            continue;
        }
        TextEntry entry;
        entry.key = it.key();
        entry.sourceFile = file;
        if (it.value().contains("isName")) {
            if (!it.value().at("isName").is_boolean()) {
                errors.push_back(at + ".isName: expected true or false");
            } else {
                // The flag is stored inverted: isName true gives drawn false. Without a boolean
                // here, drawn keeps its default.
                entry.drawn = !it.value().at("isName").get<bool>();
            }
        }
        for (const char* lang : ManifestReader::LANGUAGES) {
            if (!it.value().contains(lang)) {
                errors.push_back(at + ": no text for \"" + lang + "\"");
                continue;
            }
            const Json& v = it.value().at(lang);
            if (!v.is_string()) {
                errors.push_back(at + "." + lang + ": expected a string");
                continue;
            }
            const std::string text = v.get<std::string>();
            if (!Utf8::decode(text)) {
                errors.push_back(at + "." + lang + ": not valid UTF-8");
                continue;
            }
            // The game's text reader turns only backslash-n into a line break and keeps every other escape
            // as written, so a text holds no character that the file would have to escape otherwise.
            bool clean = true;
            for (char c : text) {
                // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 would be
                // negative, count as below 0x20 and get every accented letter refused.
                const auto u = static_cast<unsigned char>(c);
                // JSON parsing has already turned its escapes into characters, so a line break
                // arrives here as one real newline and passes, while a doubled backslash arrives
                // as one backslash and is refused.
                if (c == '"' || c == '\\' || (u < 0x20 && c != '\n') || u == 0x7F) {
                    clean = false;
                }
            }
            if (!clean) {
                errors.push_back(at + "." + lang + ": holds a quote, a backslash or a control character other "
                                                   "than a line break");
                continue;
            }
            entry.byLanguage[lang] = text;
        }
        // The loop above asks only for known codes, so a misspelt language would go unnoticed
        // without this pass.
        for (auto l = it.value().begin(); l != it.value().end(); ++l) {
            if (l.key() != "isName" &&
                std::find_if(ManifestReader::LANGUAGES.begin(), ManifestReader::LANGUAGES.end(),
                             [&](const char* code) { return l.key() == code; }) == ManifestReader::LANGUAGES.end()) {
                errors.push_back(at + ": unknown language \"" + l.key() + "\"");
            }
        }
        pack.texts.push_back(std::move(entry));
    }
}

} // namespace datagen::manifest
