/*
 * Turns UTF-8 text into glyph draws and widths through one chain: prepare decodes into a buffer,
 * forEachLine cuts that into lines, visualOrder arranges a line, and measure or lineOut walks it
 * with lookup. Drawing and measuring share the chain, so wrapping, alignment and reported sizes
 * rest on the same choice of glyphs. Line views point into the buffers prepared and visual, which
 * const methods overwrite: a forEachLine callback must not reach prepare, and one font cannot
 * serve two threads at once. Own glyphs have no picture, width or height until setSprite or
 * setAtlas has run.
 */
#include "core/misc/DrawFont.h"

#include <algorithm>

#include "core/graphics/GameCanvas.h"
#include "platform/Log.h"

namespace com::velk::core::misc {

namespace {

// The character after the last one of a line, for kerning.
constexpr char16_t LINE_END = u'-';
constexpr char16_t NEWLINE = u'\n';

// Glyph 7 of font "big" is "big/07", glyph 12 is "big/12" and glyph 123 keeps its three digits.
// setAtlas and drawOwn both build names here, so the widths read belong to the regions drawn.
std::string glyphRegionName(const std::string& fontName, int k) {
    std::string digits = std::to_string(k);
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return fontName + "/" + digits;
}

} // namespace

DrawFont::DrawFont(std::string_view mapping, float distance, int space, std::string_view extra,
                   std::string_view extraSource, bool sensitive)
    : charsMapping(toUtf16(mapping)),
      spaceWidth(space),
      charsDistance(distance),
      caseSensitive(sensitive),
      extraMapping(toUtf16(extra)),
      extraMappingSource(toUtf16(extraSource)) {
    // Unequal tables are only logged: a look-alike past the end of extraMappingSource has no
    // partner and resolves to -1 unless charsMapping holds it too.
    if (extraMapping.size() != extraMappingSource.size()) {
        platform::Log::line("Font look-alike tables differ in length");
    }
    buildOwnIndex();
}

// Must run again if a mapping ever changes, because ownIndex reads these tables and not the
// mappings.
void DrawFont::buildOwnIndex() {
    directOwn.assign(DIRECT_CODES, -1);
    otherOwn.clear();
    // charsMapping wins over a look-alike, and a look-alike is followed one step only: its source
    // must itself be in charsMapping. With mapping "ABO", extra "0" and source "O", the character
    // 0 gets glyph 2. A character listed twice uses its first place.
    auto resolve = [this](char16_t c) {
        std::size_t k = charsMapping.find(c);
        if (k == std::u16string::npos) {
            std::size_t j = extraMapping.find(c);
            if (j != std::u16string::npos && j < extraMappingSource.size()) {
                k = charsMapping.find(extraMappingSource[j]);
            }
        }
        return k == std::u16string::npos ? -1 : static_cast<int>(k);
    };
    // Only characters named in the mappings can resolve to a glyph of the sheet.
    for (const std::u16string* table : {&charsMapping, &extraMapping}) {
        for (char16_t c : *table) {
            const int k = resolve(c);
            if (c < DIRECT_CODES) {
                directOwn[c] = k;
            } else {
                otherOwn[c] = k;
            }
        }
    }
}

int DrawFont::ownIndex(char16_t c) const {
    if (c < DIRECT_CODES) {
        return directOwn[c];
    }
    auto it = otherOwn.find(c);
    return it == otherOwn.end() ? -1 : it->second;
}

void DrawFont::setSprite(std::unique_ptr<graphics::SimpleSprite> newSprite, std::vector<int> widths) {
    sprite = std::move(newSprite);
    atlas.reset();
    charsWidth = std::move(widths);
    // Asks the member, since the move above emptied newSprite. Without a sprite the height is 0
    // and lines are only distanceY apart.
    charHeight = sprite ? sprite->getHeight() : 0;
    // Missing widths count as 0 in ownWidth, so those glyphs are still drawn but move the pen by
    // charsDistance alone.
    if (charsWidth.size() < charsMapping.size()) {
        platform::Log::line("Font widths cover " + std::to_string(charsWidth.size()) + " of " +
                            std::to_string(charsMapping.size()) + " characters");
    }
}

void DrawFont::setAtlas(std::shared_ptr<graphics::TexturesAtlas> newAtlas, std::string name) {
    // The sprite has to go, because drawOwn prefers it to the atlas.
    sprite.reset();
    atlas = std::move(newAtlas);
    fontName = std::move(name);
    // Zeros first, so that a missing atlas or region leaves a width of 0 and not one from the
    // previous source.
    charsWidth.assign(charsMapping.size(), 0);
    charHeight = 0;
    if (!atlas) {
        platform::Log::line("Incorrect texture atlas: " + fontName);
        return;
    }
    for (std::size_t k = 0; k < charsMapping.size(); ++k) {
        std::string region = glyphRegionName(fontName, static_cast<int>(k));
        if (const auto* s = atlas->getTextureSettings(region)) {
            charsWidth[k] = s->width;
        } else {
            platform::Log::line("Incorrect texture: " + region);
        }
    }
    // Glyph 0 sets the line height for the whole font; if its region is missing the height stays
    // 0.
    if (const auto* first = atlas->getTextureSettings(glyphRegionName(fontName, 0))) {
        charHeight = first->height;
    }
}

std::u16string DrawFont::toUtf16(std::string_view text) {
    std::u16string out;
    appendUtf16(text, out);
    return out;
}

void DrawFont::appendUtf16(std::string_view text, std::u16string& out) {
    // UTF-16 never needs more units than UTF-8 needs bytes, so this one reservation covers the
    // whole loop.
    out.reserve(out.size() + text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t need = 0;
        char32_t cp = lead;
        // The smallest code point allowed for the sequence length. It rejects overlong forms: C0
        // 80 decodes to 0, below 0x80, and becomes U+FFFD.
        char32_t least = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3;
            cp = lead & 0x07;
            least = 0x10000;
        } else if ((lead & 0xF0) == 0xE0) {
            need = 2;
            cp = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xE0) == 0xC0) {
            need = 1;
            cp = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0x80) {
            cp = 0xFFFD;
        }
        std::size_t used = 1;
        if (need > 0) {
            // A sequence cut off by the end of the text fails here, and only its lead byte is
            // consumed. E2 82 at the end therefore gives two U+FFFD, one for each byte.
            bool ok = i + need < text.size();
            for (std::size_t k = 1; ok && k <= need; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                ok = (b & 0xC0) == 0x80;
                cp = (cp << 6) | (b & 0x3F);
            }
            if (ok && cp >= least && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
                used = need + 1;
            } else {
                cp = 0xFFFD; // resynchronise at the next byte
            }
        }
        // Beyond 16 bits a surrogate pair is written: U+1F600 leaves 0xF600, whose upper bits 0x3D
        // give D83D and whose lower ten bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += used;
    }
}

// Maps one unit to one unit, so prepare can transform in place. F7 is the division sign, and FF is
// left out because its capital is U+0178, not 0x20 lower. Cyrillic 0x451 becomes 0x401.
char16_t DrawFont::toUpper(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) {
        return static_cast<char16_t>(c - 0x20);
    }
    if (c >= 0x450 && c <= 0x45F) {
        return static_cast<char16_t>(c - 0x50);
    }
    return c;
}

// The sheet comes first, then the linked font, then a blank. Kind::Linked is set only when both
// linkedBitmapFont and the glyph settings are non-null; measure and lineOut dereference them on
// that promise.
DrawFont::Glyph DrawFont::lookup(char16_t c) const {
    Glyph g;
    const int k = ownIndex(c);
    if (k >= 0) {
        g.kind = Kind::Own;
        g.own = k;
        return g;
    }
    if (linkedBitmapFont != nullptr) {
        if (const auto* linked = linkedBitmapFont->getCharSettings(c)) {
            g.kind = Kind::Linked;
            g.linked = linked;
        }
    }
    return g;
}

int DrawFont::ownWidth(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < charsWidth.size() ? charsWidth[static_cast<std::size_t>(k)] : 0;
}

const std::u16string& DrawFont::prepare(std::string_view text) const {
    // One buffer reused by every call, so drawing a text each frame allocates nothing once it is
    // as long as the longest text so far.
    std::u16string& t = prepared;
    t.clear();
    appendUtf16(text, t);
    // Only the text is raised, not the mappings, so a case-insensitive font must list capitals: a
    // lower-case entry that toUpper would change is never looked up.
    if (!caseSensitive) {
        std::transform(t.begin(), t.end(), t.begin(), toUpper);
    }
    return t;
}

// For right-to-left text where 1 and 2 are own glyphs and a, b, c are not, "abc12" becomes
// "cba12". A space without an own glyph is reversed along with the letters. Pass in logical order
// only, and never a view of visual itself, which is cleared here.
std::u16string_view DrawFont::visualOrder(std::u16string_view line) const {
    if (!isRTL) {
        return line;
    }
    // Characters without a glyph of their own go in front of everything so far, the others at the
    // end: the fronts come out reversed, the rest keep their order behind them.
    std::u16string& out = visual;
    out.clear();
    for (std::size_t i = line.size(); i-- > 0;) {
        if (lookup(line[i]).kind != Kind::Own) {
            out.push_back(line[i]);
        }
    }
    for (char16_t c : line) {
        if (lookup(c).kind == Kind::Own) {
            out.push_back(c);
        }
    }
    return out;
}

float DrawFont::measure(std::u16string_view text, float scaleX) const {
    float sum = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const char16_t n = i + 1 < text.size() ? text[i + 1] : LINE_END;
        Glyph g = lookup(c);
        // The gap goes in front of a character once the line has some width, so neither end gets
        // one: own widths 10, 12 and 8 with charsDistance 2 give 10 + 2 + 12 + 2 + 8 = 34.
        if (sum > 0.0f) {
            sum += g.kind == Kind::Linked ? linkedBitmapFont->charsDistance : charsDistance;
        }
        switch (g.kind) {
        case Kind::Own:
            sum += static_cast<float>(ownWidth(g.own));
            break;
        case Kind::Linked:
            sum += linkedBitmapFont->charsScale *
                   static_cast<float>(g.linked->xadvance + linkedBitmapFont->getPairKerning(c, n));
            break;
        case Kind::Blank:
            sum += static_cast<float>(spaceWidth);
            break;
        }
    }
    return sum * scaleX;
}

float DrawFont::totalWidth(std::u16string_view logical, float scaleX) const {
    return measure(visualOrder(logical), scaleX);
}

Vector2 DrawFont::getLineInk() const {
    Vector2 ink{0.0f, static_cast<float>(charHeight)};
    if (linkedBitmapFont != nullptr) {
        const graphics::BitmapFontLoader& f = *linkedBitmapFont;
        // Starts from the own cell and only widens it. With yOffset -4, charsScale 0.5, yoffset -2
        // and height 40, a glyph reaches from -4 - 1 = -5 to -4 + 19 = 15.
        for (const graphics::BitmapFontCharSettings& c : f.getChars()) {
            ink.x = std::min(ink.x, f.yOffset + f.charsScale * static_cast<float>(c.yoffset));
            ink.y = std::max(ink.y, f.yOffset + f.charsScale * static_cast<float>(c.yoffset + c.height));
        }
    }
    return ink;
}

float DrawFont::getTotalWidth(std::string_view text, float scaleX) const {
    return totalWidth(prepare(text), scaleX);
}

void DrawFont::drawOwn(graphics::GameCanvas& canvas, int k, float x, float y, Vector2 scale) const {
    if (sprite) {
        sprite->draw(canvas, x, y, k, scale, 0.0f, {0.0f, 0.0f});
    } else if (atlas) {
        atlas->drawTexture(canvas, glyphRegionName(fontName, k), {x, y}, 0.0f, scale, {0.0f, 0.0f}, 1.0f);
    }
}

void DrawFont::lineOut(graphics::GameCanvas* canvas, float x, float y, std::u16string_view logical, int align,
                       Vector2 scale) const {
    const std::u16string_view text = visualOrder(logical);
    const float w = measure(text, scale.x);
    // x is the anchor and becomes the left edge: a width of 34 at x 100 starts at 83 when centred
    // and at 66 when right-aligned. ALIGN_AUTO without isRTL leaves x alone, as ALIGN_LEFT does.
    if (align == ALIGN_CENTER) {
        x -= w / 2.0f;
    } else if (align == ALIGN_RIGHT || (align == ALIGN_AUTO && isRTL)) {
        x -= w;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const char16_t n = i + 1 < text.size() ? text[i + 1] : LINE_END;
        Glyph g = lookup(c);
        switch (g.kind) {
        case Kind::Own:
            if (canvas != nullptr) {
                drawOwn(*canvas, g.own, x, y, scale);
            }
            x += scale.x * (charsDistance + static_cast<float>(ownWidth(g.own)));
            break;
        case Kind::Linked: {
            const graphics::BitmapFontLoader& font = *linkedBitmapFont;
            const float s = font.charsScale;
            if (canvas != nullptr && font.getTexturesAtlas()) {
                // xoffset and yoffset shift only the picture; the pen moves by xadvance and
                // kerning below. yOffset is not multiplied by charsScale, which getLineInk relies
                // on as well.
                font.getTexturesAtlas()->drawTexture(
                    *canvas, g.linked->charId,
                    {x + scale.x * s * static_cast<float>(g.linked->xoffset),
                     y + scale.y * (font.yOffset + s * static_cast<float>(g.linked->yoffset))},
                    0.0f, {scale.x * s, scale.y * s}, {0.0f, 0.0f}, 1.0f);
            }
            x += scale.x * (font.charsDistance + s * static_cast<float>(g.linked->xadvance + font.getPairKerning(c, n)));
            break;
        }
        case Kind::Blank:
            x += scale.x * (charsDistance + static_cast<float>(spaceWidth));
            break;
        }
    }
}

void DrawFont::singleLineOut(graphics::GameCanvas* canvas, float x, float y, std::string_view text, int align,
                             Vector2 scale) const {
    lineOut(canvas, x, y, prepare(text), align, scale);
}

bool DrawFont::isBreak(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool DrawFont::continuesCluster(char16_t previous, char16_t c) const {
    // Signs drawn on the letter before them (any glyph that does not move the pen), the letter after a
    // virama (a conjunct) or after the short i sign (stored in front of its cluster), the second half of a
    // surrogate pair and the joiners.
    const Glyph g = lookup(c);
    // The units 0915 094D 0937 stay together: 094D is a mark and 0937 follows a virama. 093F is
    // kept out of the range because it opens a cluster. 200C joins the unit before it but, unlike
    // 200D, does not pull in the next one.
    const bool mark = (g.kind == Kind::Linked && g.linked->xadvance == 0) || (c >= 0x0300 && c <= 0x036F) ||
                      (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F && c != 0x093D && c != 0x093F) ||
                      (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || (c >= 0x064B && c <= 0x065F) ||
                      c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) || (c >= 0xDC00 && c <= 0xDFFF) || c == 0x200C ||
                      c == 0x200D;
    return mark || previous == 0x094D || previous == 0x093F || previous == 0x200D;
}

template <typename Emit>
void DrawFont::forEachLine(std::u16string_view text, int displayWidth, float scaleX, Emit emit) const {
    const std::size_t length = text.size();
    const float limit = static_cast<float>(displayWidth);
    auto fits = [&](std::size_t from, std::size_t to) {
        // A width of zero or less means no limit. The line is measured again from its start each
        // time, because gaps, kerning and right-to-left order depend on the neighbours.
        return displayWidth <= 0 || totalWidth(text.substr(from, to - from), scaleX) <= limit;
    };
    auto line = [&](std::size_t from, std::size_t to) {
        if (from < to) {
            emit(text.substr(from, to - from)); // an empty line draws nothing and takes no room
        }
    };
    // Lines break at newlines, and to fit displayWidth only at blanks: a word moves to the next line
    // whole. A word wider than the whole line breaks after its last letter that fits, never between a
    // letter and its signs.
    std::size_t segment = 0;
    while (segment < length) {
        std::size_t segmentEnd = text.find(NEWLINE, segment);
        if (segmentEnd == std::u16string_view::npos) {
            segmentEnd = length;
        }
        std::size_t lineStart = segment;
        std::size_t lineEnd = segment; // the words kept on the line so far end here
        std::size_t p = segment;
        while (p < segmentEnd) {
            std::size_t wordStart = p;
            while (wordStart < segmentEnd && isBreak(text[wordStart])) {
                ++wordStart;
            }
            std::size_t wordEnd = wordStart;
            while (wordEnd < segmentEnd && !isBreak(text[wordEnd])) {
                ++wordEnd;
            }
            // Blanks at the end of a paragraph are taken without a width test, so they stay on the
            // line and may carry it past displayWidth.
            if (wordStart == wordEnd || fits(lineStart, wordEnd)) {
                lineEnd = wordEnd;
                p = wordEnd;
                continue;
            }
            // With every character 10 wide, no gaps and displayWidth 60, "aa bbb cc" keeps "aa
            // bbb" at exactly 60, fails at 90, emits "aa bbb" and starts again at "cc".
            if (lineEnd > lineStart) {
                line(lineStart, lineEnd); // the blanks at the break are not drawn
                lineStart = lineEnd = p = wordStart;
                continue;
            }
            // Alone and still too wide: as many whole letters as fit, at least one.
            std::size_t cut = wordStart + 1;
            while (cut < wordEnd && continuesCluster(text[cut - 1], text[cut])) {
                ++cut;
            }
            // Grows the piece by whole clusters: at 10 a letter and displayWidth 30, "abcdefgh"
            // comes out as "abc", "def" and "gh". The first cluster is taken even if too wide, so
            // the outer loop always advances.
            for (std::size_t next = cut; next < wordEnd;) {
                ++next;
                while (next < wordEnd && continuesCluster(text[next - 1], text[next])) {
                    ++next;
                }
                // Reaching wordEnd needs no measuring, since the whole word has already failed to
                // fit from lineStart.
                if (next == wordEnd || !fits(lineStart, next)) {
                    break;
                }
                cut = next;
            }
            line(lineStart, cut);
            lineStart = lineEnd = p = cut;
        }
        line(lineStart, lineEnd);
        // Steps over the newline. After the last paragraph this passes length and ends the loop,
        // so a trailing newline adds no line.
        segment = segmentEnd + 1;
    }
}

Vector2 DrawFont::textOut(graphics::GameCanvas* canvas, float x, float y, std::string_view source, float distanceY,
                          int displayWidth, int align, Vector2 scale) const {
    // Each line adds distanceY, the last one too: charHeight 20, distanceY 4 and scale.y 1.5 give
    // 36 a line and a height of 108 for three lines.
    const float lineHeight = scale.y * (static_cast<float>(charHeight) + distanceY);
    // For automatic right-to-left text in a box, x is the left edge of the box and lines end at x
    // + displayWidth, which is not scaled. Without a displayWidth, x itself is where lines end.
    const float lineX = (align == ALIGN_AUTO && isRTL && displayWidth > 0) ? x + static_cast<float>(displayWidth) : x;
    float widest = 0.0f;
    float height = 0.0f;
    forEachLine(prepare(source), displayWidth, scale.x, [&](std::u16string_view line) {
        widest = std::max(widest, totalWidth(line, scale.x));
        if (canvas != nullptr) {
            lineOut(canvas, lineX, y + height, line, align, scale);
        }
        height += lineHeight;
    });
    return {widest, height};
}

// Wraps through the same forEachLine as textOut, so entry i belongs to line i as long as text,
// displayWidth and scaleX match.
std::vector<float> DrawFont::lineWidths(std::string_view text, int displayWidth, float scaleX) const {
    std::vector<float> widths;
    forEachLine(prepare(text), displayWidth, scaleX,
                [&](std::u16string_view line) { widths.push_back(totalWidth(line, scaleX)); });
    return widths;
}

Vector2 DrawFont::textOut(graphics::GameCanvas* canvas, float x, float y, std::string_view text, float distanceY,
                          int displayWidth, int align, float scale) const {
    return textOut(canvas, x, y, text, distanceY, displayWidth, align, Vector2{scale, scale});
}

int DrawFont::getTextHeight(std::string_view text, float distanceY, int displayWidth, float scale) const {
    return getTextHeight(text, distanceY, displayWidth, Vector2{scale, scale});
}

int DrawFont::getTextHeight(std::string_view text, float distanceY, int displayWidth, Vector2 scale) const {
    // Both scales matter: scale.x decides how many lines the wrapping gives, scale.y how tall each
    // is. Two lines of 20.75 make 41.5 and return 41.
    return static_cast<int>(textOut(nullptr, 0.0f, 0.0f, text, distanceY, displayWidth, ALIGN_LEFT, scale).y);
}

} // namespace com::velk::core::misc
