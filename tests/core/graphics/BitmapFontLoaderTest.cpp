/*
 * Checks that a bitmap font, a JSON glyph table plus a PNG, loads over later frames and reports
 * exactly once, whether it succeeds or fails. Both tests put files into a headless host's data
 * folder, subscribe to the loaded event, call load() and step the host before looking at the
 * result. The first reads back glyphs, kerning and atlas regions; the second feeds in faulty fonts
 * and looks for the file path in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "AtlasTestHost.h"
#include "core/graphics/BitmapFontLoader.h"
#include "support/LogCapture.h"

using com::velk::core::graphics::BitmapFontLoader;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

// Glyph 2325 and the kerning pair 2325, 2352 both appear twice with different values, so the test
// can tell which entry a lookup picks.
const char* const FONT = R"({"info": {"face": "x"}, "chars": [
    {"id": "2325", "x": "0", "y": "0", "width": "10", "height": "12", "xoffset": "-1", "yoffset": "3", "xadvance": "9"},
    {"id": "2352", "x": "10", "y": "0", "width": "8", "height": "12", "xoffset": "0", "yoffset": "2", "xadvance": "7"},
    {"id": "2325", "x": "20", "y": "0", "width": "5", "height": "5", "xoffset": "0", "yoffset": "0", "xadvance": "1"}],
  "kerning": [{"first": "2325", "second": "2352", "amount": "-2"},
              {"first": "2325", "second": "2352", "amount": "-7"},
              {"first": "2352", "second": "45", "amount": "3"}]})";

} // namespace

TEST(BitmapFontLoader, ReadsGlyphsKerningAndRegionsOnALaterFrame) {
    AtlasTestHost t;
    t.host.data.put("Fonts/hindi/font.json", std::string(FONT));
    t.host.data.put("Fonts/hindi/font.png", AtlasTestHost::png(32, 16));
    BitmapFontLoader font(t.host);
    int reports = 0;
    font.onBitmapFontLoaded.add([&](BitmapFontLoader& f) {
        EXPECT_EQ(&f, &font);
        ++reports;
    });
    font.load("hindi");
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(font.isLoaded());
    t.host.step(5);
    ASSERT_EQ(reports, 1);
    ASSERT_TRUE(font.isLoaded());

    // The repeated glyph stays in the list; only the lookup by code skips it.
    ASSERT_EQ(font.getChars().size(), 3u);
    // U+0915 is 2325 in decimal, the form the table uses for its ids.
    const auto* ka = font.getCharSettings(u'\u0915');
    ASSERT_NE(ka, nullptr);
    EXPECT_EQ(ka, &font.getChars()[0]); // the first glyph of a code wins
    EXPECT_EQ(ka->charId, "2325");
    EXPECT_EQ(ka->xoffset, -1);
    EXPECT_EQ(ka->yoffset, 3);
    EXPECT_EQ(ka->xadvance, 9);
    EXPECT_EQ(font.getCharSettings(u'A'), nullptr);

    // The first amount, -2, wins over the later -7. Pairs are ordered, so the same two codes
    // swapped give 0 below, and '-' is code 45.
    EXPECT_EQ(font.getPairKerning(2325, 2352), -2);
    EXPECT_EQ(font.getPairKerning(2352, '-'), 3);
    EXPECT_EQ(font.getPairKerning(2352, 2325), 0);

    const auto& atlas = font.getTexturesAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getWidth(), 32);
    // Regions are named by the glyph's id string.
    const auto* ra = atlas->getTextureSettings("2352");
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->x, 10);
    EXPECT_EQ(ra->width, 8);
    EXPECT_NE(atlas->getTextureSettings(std::nullopt), nullptr);
}

TEST(BitmapFontLoader, BrokenFontsFailOnceAndSayWhere) {
    const std::string glyph = R"("x": "0", "y": "0", "width": "1", "height": "1", "xoffset": "0", "yoffset": "0", "xadvance": "1")";
    struct Case {
        const char* what;
        std::string json; // empty: no file
        bool png;
        const char* logged;
    };
    const Case cases[] = {
        {"no table", "", true, "Fonts/f/font.json"},
        {"not json", "{\"chars\": [", true, "Fonts/f/font.json"},
        {"no chars", R"({"glyphs": []})", true, "Fonts/f/font.json"},
        {"chars not an array", R"({"chars": {}})", true, "Fonts/f/font.json"},
        {"number, not a string", R"({"chars": [{"id": 65, )" + glyph + "}]}", true, "Fonts/f/font.json"},
        {"not decimal", R"({"chars": [{"id": "6a", )" + glyph + "}]}", true, "Fonts/f/font.json"},
        {"empty string", R"({"chars": [{"id": "", )" + glyph + "}]}", true, "Fonts/f/font.json"},
        {"missing member", R"({"chars": [{"id": "65"}]})", true, "Fonts/f/font.json"},
        {"bad kerning", R"({"chars": [{"id": "65", )" + glyph + R"(}], "kerning": [{"first": "65"}]})", true,
         "Fonts/f/font.json"},
        {"no image", R"({"chars": [{"id": "65", )" + glyph + "}]}", false, "Fonts/f/font.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case keeps files of one case from reaching the next.
        AtlasTestHost t;
        if (!c.json.empty()) {
            t.host.data.put("Fonts/f/font.json", c.json);
        }
        if (c.png) {
            t.host.data.put("Fonts/f/font.png", AtlasTestHost::png(4, 4));
        }
        BitmapFontLoader font(t.host);
        int reports = 0;
        font.onBitmapFontLoaded.add([&](BitmapFontLoader&) { ++reports; });
        LogCapture log;
        font.load("f");
        t.host.step(5);
        // A failure also fires the event, so a listener has to ask isLoaded() to tell the outcomes
        // apart.
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(font.isLoaded());
        // Code 65 is 'A'. In the bad kerning and no image cases its glyph is well formed, so null
        // here shows that a partly read font exposes nothing.
        EXPECT_EQ(font.getCharSettings(u'A'), nullptr);
        EXPECT_EQ(log.count(c.logged), 1);
    }
}
