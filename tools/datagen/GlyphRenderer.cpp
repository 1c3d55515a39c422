/*
 * Renders single characters of a face as coverage masks and sets them into a line of text. After
 * open succeeds, render can be called with any positive size, because it sets the size on the face
 * each time. renderLine calls it per character, collects the extents, and merges the masks once
 * the size of the line is known.
 */
#include "GlyphRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <vector>

namespace datagen {

GlyphRenderer::GlyphRenderer() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
    }
}

GlyphRenderer::~GlyphRenderer() {
    // The face is released before the library that owns it.
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

bool GlyphRenderer::open(const std::string& path) {
    if (library == nullptr) {
        return false;
    }
    if (face != nullptr) {
        FT_Done_Face(face);
        face = nullptr;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        return false;
    }
    return true;
}

bool GlyphRenderer::hasGlyph(char32_t codePoint) const {
    return face != nullptr && FT_Get_Char_Index(face, codePoint) != 0;
}

std::optional<GlyphRenderer::Glyph> GlyphRenderer::render(char32_t codePoint, int pixelSize) {
    if (face == nullptr || pixelSize <= 0) {
        return std::nullopt;
    }
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // FreeType gives the advance in 64ths of a pixel; adding 32 rounds to the nearest whole one.
    // 790 becomes 12 and 810 becomes 13.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.mask = AlphaMask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // The loop reads one byte per pixel, which holds for the grey mode; with another mode the mask
    // keeps its size but gets no coverage.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                glyph.mask.set(static_cast<int>(col), static_cast<int>(row), line[col]);
            }
        }
    }
    return glyph;
}

AlphaMask GlyphRenderer::renderLine(const std::u32string& text, int pixelSize, int& baseline) {
    struct Placed {
        Glyph glyph;
        int pen;
    };
    std::vector<Placed> placed;
    int pen = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    for (char32_t cp : text) {
        std::optional<Glyph> g = render(cp, pixelSize);
        // A character that cannot be rendered is dropped without moving the pen, so its neighbours
        // close up.
        if (!g) {
            continue;
        }
        top = std::max(top, g->top);
        bottom = std::max(bottom, g->mask.height() - g->top);
        // Ink may reach past the advance, so the right edge is tracked apart from the pen.
        right = std::max(right, pen + g->left + g->mask.width());
        placed.push_back({*g, pen});
        pen += g->advance;
    }
    baseline = top;
    // The wider of ink and pen is taken, which keeps trailing spaces. Glyphs reaching 20 above and
    // 6 below the baseline give 26 rows with the baseline at row 20. Text without a renderable
    // character gives a 0 × 0 mask.
    AlphaMask line(std::max(right, pen), top + bottom);
    for (const Placed& p : placed) {
        line.merge(p.glyph.mask, p.pen + p.glyph.left, top - p.glyph.top);
    }
    return line;
}

} // namespace datagen
