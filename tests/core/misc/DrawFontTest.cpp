#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/BitmapFontLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "core/graphics/AtlasTestHost.h"
#include "support/LogCapture.h"

using com::velk::core::graphics::BitmapFontLoader;
using com::velk::core::graphics::GameCanvas;
using com::velk::core::graphics::SimpleSprite;
using com::velk::core::misc::DrawFont;
using com::velk::core::misc::Vector2;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

// Own glyphs "AB12" in 10 x 20 cells with advances 10, 12, 8, 9; blanks advance 5; 1 between glyphs.
// The linked glyph font has two Arabic letters (advance 15), the Cyrillic Я (advance 13) and Hindi
// क (advance 10), its vowel sign े (no advance, drawn back over the letter) and the short i sign ि
// (advance 6, stored in front of its letter); the pair (ت, "-") kerns by -4.
constexpr char16_t BEH = u'\u0628';
constexpr char16_t TEH = u'\u062A';
constexpr char16_t YA = u'\u042F';
constexpr char16_t KA = u'\u0915';
constexpr char16_t SIGN_E = u'\u0947';
constexpr char16_t SIGN_I = u'\u093F';
const char* const LINKED = R"({"chars": [
    {"id": "1576", "x": "0", "y": "0", "width": "15", "height": "20", "xoffset": "0", "yoffset": "0", "xadvance": "15"},
    {"id": "1578", "x": "16", "y": "0", "width": "15", "height": "20", "xoffset": "0", "yoffset": "0", "xadvance": "15"},
    {"id": "1071", "x": "32", "y": "0", "width": "12", "height": "20", "xoffset": "1", "yoffset": "2", "xadvance": "13"},
    {"id": "2325", "x": "48", "y": "0", "width": "10", "height": "20", "xoffset": "0", "yoffset": "0", "xadvance": "10"},
    {"id": "2375", "x": "60", "y": "0", "width": "6", "height": "5", "xoffset": "-8", "yoffset": "0", "xadvance": "0"},
    {"id": "2367", "x": "68", "y": "0", "width": "6", "height": "20", "xoffset": "0", "yoffset": "0", "xadvance": "6"}],
  "kerning": [{"first": "1578", "second": "45", "amount": "-4"}]})";

struct Drawn {
    char16_t ch;
    float x;
    float y;
    float w;
    float h;
};

class DrawFontTest : public ::testing::Test {
protected:
    DrawFontTest() {
        sheet = t.makeAtlas("fonts/images", 128, 64);
        sheet->addTextureSettings("font_test", 0, 0, 40, 20);
        font.setSprite(std::make_unique<SimpleSprite>(sheet, "font_test", 4, 1), {10, 12, 8, 9});
        t.host.data.put("Fonts/arabic/font.json", std::string(LINKED));
        t.host.data.put("Fonts/arabic/font.png", AtlasTestHost::png(128, 32));
        linked.load("arabic");
        t.host.step(5);
        EXPECT_TRUE(linked.isLoaded());
    }

    // What a frame drew, glyph by glyph: the character (found from the texture and its texture
    // coordinates) and the quad's top-left corner and size in canvas units.
    std::vector<Drawn> draw(float x, float y, const std::string& text, float distanceY, int displayWidth, int align,
                            Vector2 scale = {1, 1}, Vector2* size = nullptr) {
        const auto& draws = t.drawFrame([&](GameCanvas& canvas) {
            Vector2 s = font.textOut(&canvas, x, y, text, distanceY, displayWidth, align, scale);
            if (size != nullptr) {
                *size = s;
            }
        });
        std::vector<Drawn> out;
        for (const auto& d : draws) {
            Vector2 tl = AtlasTestHost::toCanvas(d.texVertices[1]);
            Vector2 br = AtlasTestHost::toCanvas(d.texVertices[4]);
            char16_t ch = u'?';
            if (d.state.texture == sheet->getTexture().get()) {
                int k = static_cast<int>(std::lround(d.texVertices[1].u * 128.0f / 10.0f));
                ch = std::u16string(u"AB12").at(static_cast<std::size_t>(k));
            } else if (d.state.texture == linked.getTexturesAtlas()->getTexture().get()) {
                const int px = static_cast<int>(std::lround(d.texVertices[1].u * 128.0f));
                ch = px == 0 ? BEH : px == 16 ? TEH : px == 32 ? YA : px == 48 ? KA : px == 60 ? SIGN_E : SIGN_I;
            }
            out.push_back({ch, tl.x, tl.y, br.x - tl.x, br.y - tl.y});
        }
        return out;
    }

    static void expectGlyphs(const std::vector<Drawn>& got, const std::vector<Drawn>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].ch, want[i].ch) << "glyph " << i;
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "glyph " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "glyph " << i;
        }
    }

    AtlasTestHost t;
    std::shared_ptr<com::velk::core::graphics::TexturesAtlas> sheet;
    DrawFont font{"AB12", 1.0f, 5, "ЖЯ", "AZ", true};
    BitmapFontLoader linked{t.host};
};

} // namespace

TEST_F(DrawFontTest, TwoNewlinesInARowMakeOneLineBreak) {
    Vector2 size;
    auto glyphs = draw(50, 30, "A\n\nB", 4, 0, DrawFont::ALIGN_LEFT, {1, 1}, &size);
    expectGlyphs(glyphs, {{u'A', 50, 30, 0, 0}, {u'B', 50, 54, 0, 0}});
    EXPECT_FLOAT_EQ(size.y, 48.0f);
    EXPECT_EQ(font.getTextHeight("A\n\nB", 4, 0, 1.0f), 48);
}

TEST_F(DrawFontTest, WrappingDropsTheBlankAtTheBreak) {
    // "AB " measures 30, "AB AB" 54: past 50 at the second B, so the line ends at the blank.
    Vector2 size;
    auto glyphs = draw(0, 0, "AB AB1", 4, 50, DrawFont::ALIGN_LEFT, {1, 1}, &size);
    expectGlyphs(glyphs, {{u'A', 0, 0, 0, 0},
                          {u'B', 11, 0, 0, 0},
                          {u'A', 0, 24, 0, 0},
                          {u'B', 11, 24, 0, 0},
                          {u'1', 24, 24, 0, 0}});
    EXPECT_FLOAT_EQ(size.y, 48.0f);
}

TEST_F(DrawFontTest, LinesBreakOnlyAtBlanksUnlessAWordIsWiderThanTheLine) {
    // Each line as drawn, left to right (blanks are not drawn), and the widest line's drawn width.
    struct Case {
        const char* name;
        std::string text;
        int displayWidth;
        bool rightToLeft;
        std::vector<std::u16string> lines;
        float widest;
    };
    const Case cases[] = {
        // "AB AB1" measures 62: the second word moves down.
        {"latin", "AB AB1", 50, false, {u"AB", u"AB1"}, 32},
        // Each word measures 45 (the second 41 with its final ت), both 96.
        {"arabic", "\u0628\u0628\u062A \u062A\u062A\u0628", 50, true, {u"\u062A\u0628\u0628", u"\u0628\u062A\u062A"}, 45},
        // केक measures 20: its sign adds nothing.
        {"hindi", "\u0915\u0947\u0915 \u0915\u0947\u0915", 25, false,
         {u"\u0915\u0947\u0915", u"\u0915\u0947\u0915"}, 20},
        {"hindi on one line", "\u0915\u0947\u0915 \u0915\u0947\u0915", 46, false,
         {u"\u0915\u0947\u0915\u0915\u0947\u0915"}, 46},
        // A word wider than the line breaks after its last letter that fits.
        {"over-long latin", "1 ABABAB", 30, false, {u"1", u"AB", u"AB", u"AB"}, 23},
        // ि with its letter measures 16, wider than 12, yet the two stay together.
        {"over-long hindi", "\u093F\u0915\u093F\u0915", 12, false, {u"\u093F\u0915", u"\u093F\u0915"}, 16},
    };
    font.linkedBitmapFont = &linked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        font.isRTL = c.rightToLeft;
        Vector2 size;
        const auto glyphs = draw(0, 0, c.text, 0, c.displayWidth, DrawFont::ALIGN_LEFT, {1, 1}, &size);
        std::vector<std::u16string> lines;
        for (const Drawn& g : glyphs) {
            const auto row = static_cast<std::size_t>(std::lround(g.y / 20.0f));
            lines.resize(std::max(lines.size(), row + 1));
            lines[row].push_back(g.ch);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_FLOAT_EQ(size.x, c.widest);
        EXPECT_FLOAT_EQ(size.y, 20.0f * static_cast<float>(c.lines.size()));
    }
}

TEST_F(DrawFontTest, EveryLineIsAlignedByItself) {
    // Line widths: "AB" 23, "A" 10.
    struct Case {
        int align;
        float first;
        float second;
    };
    const Case cases[] = {{DrawFont::ALIGN_LEFT, 200, 200},
                          {DrawFont::ALIGN_AUTO, 200, 200},
                          {DrawFont::ALIGN_CENTER, 188.5f, 195},
                          {DrawFont::ALIGN_RIGHT, 177, 190}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        auto glyphs = draw(200, 0, "AB\nA", 0, 0, c.align);
        expectGlyphs(glyphs, {{u'A', c.first, 0, 0, 0}, {u'B', c.first + 11, 0, 0, 0}, {u'A', c.second, 20, 0, 0}});
    }
}

TEST_F(DrawFontTest, RightToLeftLinesEndOnTheRightEdge) {
    font.linkedBitmapFont = &linked;
    font.isRTL = true;
    // Logical ب ت 1 is drawn ت ب 1 and measures 15 + 15 + 1 + 8 = 39; a ت alone ends the line
    // and kerns with "-": 15 - 4 = 11.
    const std::string text = "\u0628\u062A1\n\u062A";
    auto wide = draw(100, 0, text, 0, 500, DrawFont::ALIGN_AUTO);
    expectGlyphs(wide, {{TEH, 561, 0, 0, 0}, {BEH, 576, 0, 0, 0}, {u'1', 591, 0, 0, 0}, {TEH, 589, 20, 0, 0}});
    auto narrow = draw(100, 0, text, 0, 0, DrawFont::ALIGN_AUTO);
    expectGlyphs(narrow, {{TEH, 61, 0, 0, 0}, {BEH, 76, 0, 0, 0}, {u'1', 91, 0, 0, 0}, {TEH, 89, 20, 0, 0}});
}

TEST_F(DrawFontTest, KerningWithTheLineEndCountsInTheWidth) {
    font.linkedBitmapFont = &linked;
    EXPECT_FLOAT_EQ(font.getTotalWidth("\u062A", 1.0f), 11.0f);
    EXPECT_FLOAT_EQ(font.getTotalWidth("\u0628", 1.0f), 15.0f);
    EXPECT_FLOAT_EQ(font.getTotalWidth("\u062A\u0628", 2.0f), 60.0f);
}

TEST_F(DrawFontTest, LookAlikesUseTheirSourceGlyphElseFallThrough) {
    // Ж is drawn as A; Я maps to Z, which the sheet lacks, so it goes to the linked font, or is a blank.
    EXPECT_FLOAT_EQ(font.getTotalWidth("Ж", 1.0f), 10.0f);
    expectGlyphs(draw(0, 0, "Ж", 0, 0, DrawFont::ALIGN_LEFT), {{u'A', 0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(font.getTotalWidth("Я", 1.0f), 5.0f);
    EXPECT_TRUE(draw(0, 0, "Я", 0, 0, DrawFont::ALIGN_LEFT).empty());

    font.linkedBitmapFont = &linked;
    EXPECT_FLOAT_EQ(font.getTotalWidth("Я", 1.0f), 13.0f);
    expectGlyphs(draw(0, 0, "Я", 0, 0, DrawFont::ALIGN_LEFT), {{YA, 1, 2, 0, 0}});
}

TEST_F(DrawFontTest, LinkedGlyphsAreScaledAndShiftedByTheirFont) {
    font.linkedBitmapFont = &linked;
    linked.charsScale = 2.0f;
    linked.yOffset = -3.0f;
    // Я: xoffset 1, yoffset 2, 12 x 20, advance 13 -> at (10 + 2, 5 + (-3 + 4)), twice its size,
    // and the pen moves 26.
    auto glyphs = draw(10, 5, "ЯA", 0, 0, DrawFont::ALIGN_LEFT);
    expectGlyphs(glyphs, {{YA, 12, 6, 0, 0}, {u'A', 36, 5, 0, 0}});
    EXPECT_NEAR(glyphs[0].w, 24.0f, 1e-3f);
    EXPECT_NEAR(glyphs[0].h, 40.0f, 1e-3f);
}

TEST_F(DrawFontTest, TextHeights) {
    EXPECT_EQ(font.getTextHeight("", 0, 0, 1.0f), 0);
    EXPECT_EQ(font.getTextHeight("AB", -15, 0, 0.3f), static_cast<int>(0.3f * (20 - 15)));
    EXPECT_EQ(font.getTextHeight("AB AB1", 4, 50, 1.0f), 48);
    EXPECT_EQ(font.getTextHeight("AB AB1", 4, 50, Vector2{0.5f, 2.0f}), 48); // 0.5 wide: one line, 2 high
}
