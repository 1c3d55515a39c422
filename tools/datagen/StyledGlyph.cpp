/*
 * Turns one rendered character into a coloured picture with pen offsets. The mask is resized
 * first, then dilated into the outline ring, and the gradient fill is painted over that ring.
 */
#include "StyledGlyph.h"

#include <algorithm>
#include <cmath>

namespace datagen {

std::optional<StyledGlyph> StyledGlyph::make(GlyphRenderer& renderer, char32_t codePoint, int pixelSize,
                                             const Style& style, int width, float maxWiden) {
    std::optional<GlyphRenderer::Glyph> glyph = renderer.render(codePoint, pixelSize);
    if (!glyph) {
        return std::nullopt;
    }
    StyledGlyph out;
    out.advance = glyph->advance;
    // A character without ink still succeeds, with its advance and an empty image.
    if (glyph->mask.empty()) {
        return out;
    }
    const int o = style.outlineWidth;
    if (width > 0 && glyph->mask.width() + 2 * o != width) {
        const int natural = glyph->mask.width();
        const int widest = static_cast<int>(std::floor(static_cast<float>(natural) * std::max(1.0f, maxWiden)));
        // The outline takes 2 * o of the requested width. With natural 20, o 2, width 40 and
        // maxWiden 1.5, the target 36 is clamped to 30.
        const int resized = std::clamp(width - 2 * o, 1, std::max(natural, widest));
        if (resized != natural) {
            glyph->left = glyph->left * resized / natural;
            glyph->mask = glyph->mask.squeezed(resized);
        }
    }
    const AlphaMask ring = glyph->mask.dilated(o);
    out.image = Image(ring.width(), ring.height());
    out.left = glyph->left - o;
    out.top = glyph->top + o;
    const Rgba outline{style.outline.r, style.outline.g, style.outline.b, 255};
    out.image.drawMask(ring, 0, 0, outline);
    // The gradient runs from about the cap height down to the baseline, whatever the glyph's own extent.
    const int baselineRow = out.top;
    // Rows count downward, so the cap row is the smaller one: pixelSize 50 puts it 36 rows above
    // the baseline.
    const int capRow = baselineRow - static_cast<int>(std::lround(pixelSize * 0.72));
    out.image.drawMaskGradient(glyph->mask, o, o, Rgba{style.fill.r, style.fill.g, style.fill.b, 255},
                               Rgba{style.fillBottom.r, style.fillBottom.g, style.fillBottom.b, 255}, capRow,
                               baselineRow);
    return out;
}

} // namespace datagen
