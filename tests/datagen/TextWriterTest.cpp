#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "ManifestReader.h"
#include "TempFolder.h"
#include "TextWriter.h"
#include "Utf8.h"

using datagen::ManifestReader;
using datagen::testing::TempFolder;

namespace {

// A default font that knows only a few letters, and texts that stay within them or not.
const char* FONT = R"({"atlases": [{"url": "fonts/images", "regions": {
    "font_default": {"size": [64, 32], "grid": [4, 2], "font": {
        "file": "dejavu/DejaVuSans-Bold.ttf", "chars": "abc!", "widths": [10, 10, 10, 5],
        "extraMapping": "\u0430", "extraMappingSource": "a"}}}}]})";

datagen::PackPlan read(const std::vector<std::string>& manifests) {
    ManifestReader reader;
    int n = 0;
    for (const std::string& m : manifests) {
        reader.readText(m, "m" + std::to_string(n++) + ".json");
    }
    reader.finish();
    EXPECT_TRUE(reader.errors().empty()) << (reader.errors().empty() ? "" : reader.errors()[0]);
    return reader.plan();
}

} // namespace

TEST(TextWriter, FilesHoldTheSameKeysInEveryLanguageWithOnlyLineBreakEscapes) {
    const datagen::PackPlan plan = read({FONT, R"({"texts": {
        "two_lines": {"en": "ab\nc", "ru": "\u0430b\nc", "it": "a", "es": "b", "ar": "\u0628\u0627", "hi": "c",
                      "vi": "a", "tr": "b"},
        "second": {"en": "c", "ru": "c", "it": "c", "es": "c", "ar": "c", "hi": "c", "vi": "c", "tr": "c"}}})"});
    TempFolder folder;
    datagen::OutputFolder out(folder.str());
    std::vector<std::string> errors;
    const datagen::TextWriter writer(plan);
    ASSERT_TRUE(writer.write(out, errors));
    for (const char* lang : ManifestReader::LANGUAGES) {
        SCOPED_TRACE(lang);
        const std::string text = folder.read(std::string("Texts/") + lang + ".json");
        const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
        ASSERT_FALSE(root.is_discarded());
        const auto& texts = root.at("texts");
        std::vector<std::string> keys;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            keys.push_back(it.key());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"two_lines", "second"}));
        // every backslash in the file starts a \n, and characters are stored as UTF-8, never as \u escapes
        for (std::size_t i = text.find('\\'); i != std::string::npos; i = text.find('\\', i + 2)) {
            EXPECT_EQ(text[i + 1], 'n') << text;
        }
    }
    EXPECT_NE(folder.read("Texts/en.json").find("\"ab\\nc\""), std::string::npos);
    EXPECT_NE(folder.read("Texts/ru.json").find("\xD0\xB0" "b"), std::string::npos); // raw UTF-8 of U+0430
    // Arabic goes into the file already joined: beh initial + alef final
    const auto ar = nlohmann::ordered_json::parse(folder.read("Texts/ar.json"));
    EXPECT_EQ(datagen::Utf8::decode(ar["texts"]["two_lines"].get<std::string>()), std::u32string(U"\uFE91\uFE8E"));
}

TEST(TextWriter, ReportsCharactersNoFontDraws) {
    const datagen::PackPlan plan = read({FONT, R"({
        "glyphFonts": [{"name": "arabic", "file": "noto/NotoSansArabic-Bold.ttf", "language": "ar",
                        "hostFont": "font_default"}],
        "texts": {
        "k": {"en": "abz", "ru": "\u0430\u0431", "it": "a b", "es": "a\nb", "ar": "\u0628 a", "hi": "\u0915", "vi": "a",
              "tr": "c!"},
        "name": {"isName": true, "en": "x_y", "ru": "x_y", "it": "x_y", "es": "x_y", "ar": "x_y", "hi": "x_y",
                 "vi": "x_y", "tr": "x_y"}}})"});
    const datagen::TextWriter writer(plan);
    std::vector<std::string> errors;
    writer.check(errors);
    // "z" in English, the Cyrillic be in Russian and ka in Hindi (no Hindi glyph font here); the look-alike
    // Cyrillic a, blanks, line breaks and the texts that are only names pass; Arabic goes to its glyph font.
    ASSERT_EQ(errors.size(), 3u);
    std::string all;
    for (const std::string& e : errors) {
        all += e + "\n";
    }
    EXPECT_NE(all.find("\"k\" (en) uses U+007A"), std::string::npos) << all;
    EXPECT_NE(all.find("\"k\" (ru) uses U+0431"), std::string::npos) << all;
    EXPECT_NE(all.find("\"k\" (hi) uses U+0915"), std::string::npos) << all;
    // the glyph font gets exactly what the default font lacks, in its stored (joined) form
    EXPECT_EQ(writer.glyphFontChars("ar"), (std::set<char32_t>{U'\uFE8F'}));
}
