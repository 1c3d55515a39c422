#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/graphics/BitmapFontLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::core::misc {

// Draws text from pictures of characters: its own glyph sheet, look-alike characters drawn with
// another glyph, and a linked glyph font for scripts the sheet lacks. Wraps lines at blanks, breaks at
// newlines, aligns each line on a point and handles right-to-left text simply. Text is UTF-8; glyph
// work is done on UTF-16 code units.
class DrawFont {
public:
    static constexpr int ALIGN_AUTO = 0;
    static constexpr int ALIGN_LEFT = 1;
    static constexpr int ALIGN_CENTER = 2;
    static constexpr int ALIGN_RIGHT = 3;

    DrawFont(std::string_view charsMapping, float charsDistance, int spaceWidth, std::string_view extraMapping,
             std::string_view extraMappingSource, bool caseSensitive);

    // Sprite mode: frame k of the sheet is glyph k; the line height is the sheet's cell height.
    void setSprite(std::unique_ptr<graphics::SimpleSprite> sprite, std::vector<int> charsWidth);
    // Atlas mode: glyph k is the region fontName + "/" + k (at least two digits).
    void setAtlas(std::shared_ptr<graphics::TexturesAtlas> atlas, std::string fontName);

    // Draws the text with y the top of its first line (a null canvas only measures) and returns
    // (width, height) of what was drawn, the width being that of the widest line. displayWidth 0 breaks
    // only at newlines.
    Vector2 textOut(graphics::GameCanvas* canvas, float x, float y, std::string_view text, float distanceY,
                    int displayWidth, int align, Vector2 scale = {1.0f, 1.0f}) const;
    Vector2 textOut(graphics::GameCanvas* canvas, float x, float y, std::string_view text, float distanceY,
                    int displayWidth, int align, float scale) const;
    // The height textOut would return, truncated.
    int getTextHeight(std::string_view text, float distanceY, int displayWidth, float scale) const;
    int getTextHeight(std::string_view text, float distanceY, int displayWidth, Vector2 scale) const;
    // The drawn width of one line.
    float getTotalWidth(std::string_view text, float scaleX) const;
    // The drawn width of each line textOut would draw, top to bottom.
    std::vector<float> lineWidths(std::string_view text, int displayWidth, float scaleX) const;
    void singleLineOut(graphics::GameCanvas* canvas, float x, float y, std::string_view text, int align,
                       Vector2 scale) const;

    int getCharHeight() const { return charHeight; }
    // The rows a line may ink, (top, bottom) from the line's top at scale 1: the own glyphs' cell, and the
    // reach of the linked font's glyphs above and below it.
    Vector2 getLineInk() const;
    int getSpaceWidth() const { return spaceWidth; }
    float getCharsDistance() const { return charsDistance; }
    bool isCaseSensitive() const { return caseSensitive; }
    const std::vector<int>& getCharsWidth() const { return charsWidth; }
    const graphics::SimpleSprite* getSprite() const { return sprite.get(); }

    // UTF-8 to UTF-16 code units; a broken sequence becomes U+FFFD (drawn as a blank).
    static std::u16string toUtf16(std::string_view text);

    // Set by the resources manager when the language changes; not owned.
    graphics::BitmapFontLoader* linkedBitmapFont = nullptr;
    bool isRTL = false;

private:
    enum class Kind { Own, Linked, Blank };
    struct Glyph {
        Kind kind = Kind::Blank;
        int own = -1;
        const graphics::BitmapFontCharSettings* linked = nullptr;
    };

    Glyph lookup(char16_t c) const;
    // The own glyph of a code unit as lookup resolves it (look-alikes followed), -1 for none.
    int ownIndex(char16_t c) const;
    void buildOwnIndex();
    int ownWidth(int k) const;
    // The text as code units (upper-cased for a case-insensitive font), valid until the next call.
    const std::u16string& prepare(std::string_view text) const;
    static void appendUtf16(std::string_view text, std::u16string& out);
    // The line in drawing order: itself, or for right-to-left text rebuilt (valid until the next call).
    std::u16string_view visualOrder(std::u16string_view line) const;
    // The width of a line already in drawing order.
    float measure(std::u16string_view text, float scaleX) const;
    float totalWidth(std::u16string_view text, float scaleX) const;
    // Calls emit with each line of the text as it is wrapped.
    template <typename Emit>
    void forEachLine(std::u16string_view text, int displayWidth, float scaleX, Emit emit) const;
    // Where a line may break to fit: blanks (newlines always break).
    static bool isBreak(char16_t c);
    // Whether c belongs to the letter before it, so that an over-long word is not cut between them.
    bool continuesCluster(char16_t previous, char16_t c) const;
    void lineOut(graphics::GameCanvas* canvas, float x, float y, std::u16string_view text, int align,
                 Vector2 scale) const;
    void drawOwn(graphics::GameCanvas& canvas, int k, float x, float y, Vector2 scale) const;
    static char16_t toUpper(char16_t c);

    std::u16string charsMapping;
    std::vector<int> charsWidth;
    int charHeight = 0;
    std::unique_ptr<graphics::SimpleSprite> sprite;
    std::shared_ptr<graphics::TexturesAtlas> atlas;
    std::string fontName;
    int spaceWidth;
    float charsDistance;
    bool caseSensitive;
    std::u16string extraMapping;
    std::u16string extraMappingSource;
    // Resolved once so that drawing does not search the mappings for every character: a table for
    // the code units below DIRECT_CODES, a map for the few beyond.
    static constexpr char16_t DIRECT_CODES = 0x800;
    std::vector<int> directOwn;
    std::unordered_map<char16_t, int> otherOwn;
    mutable std::u16string prepared;
    mutable std::u16string visual;
};

} // namespace com::velk::core::misc
