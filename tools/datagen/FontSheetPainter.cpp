#include "FontSheetPainter.h"

#include <algorithm>
#include <cmath>

#include "StyledGlyph.h"
#include "Utf8.h"

namespace datagen {

void FontSheetPainter::paint(Image& image, const RegionPlan& region, int x, int y, std::vector<std::string>& errors) {
    const FontSheetPlan& f = region.font;
    const int cw = region.width / region.cols;
    const int ch = region.height / region.rows;
    // The part of a cell that the sprite shows: moved by (x, y) offsets, narrowed and lowered by (w, h).
    const int frameLeft = f.frameInset[0];
    const int frameTop = f.frameInset[1];
    const int frameRight = f.frameInset[0] + cw - f.frameInset[2];
    const int frameBottom = f.frameInset[1] + ch - f.frameInset[3];
    const StyledGlyph::Style style{f.fill, f.fillBottom, f.outline, f.outlineWidth};

    for (std::size_t k = 0; k < f.chars.size(); ++k) {
        const char32_t c = f.chars[k];
        const int cellX = x + static_cast<int>(k % static_cast<std::size_t>(region.cols)) * cw;
        const int cellY = y + static_cast<int>(k / static_cast<std::size_t>(region.cols)) * ch;
        if (!renderer.hasGlyph(c)) {
            errors.push_back(region.sourceFile + ": font sheet \"" + region.name + "\" glyph " + std::to_string(k) +
                             " " + Utf8::describe(c) + ": the font file has no such character");
            continue;
        }
        // The pen stands at cell column 0. The game's widths have no side bearings, so each glyph is
        // centred on its advance and sized to leave about the same gap everywhere: a narrow glyph is
        // widened a little (a tall narrow letter in a wide advance keeps some air), a wide one narrowed;
        // one too tall for the frame is drawn smaller. It stays inside the frame.
        const int spanLeft = std::max(frameLeft, 0);
        const int spanRight = std::max(spanLeft + 1, std::min(frameRight, f.widths[k] + 2));
        const int target = std::max(1, std::min(spanRight - spanLeft, f.widths[k] - GAP));
        int size = f.pixelSize;
        for (int attempt = 0; attempt < 16 && size >= 4; ++attempt) {
            std::optional<StyledGlyph> g = StyledGlyph::make(renderer, c, size, style, target, MAX_WIDEN);
            if (!g || g->image.width() == 0) {
                break; // no ink: the cell stays empty
            }
            const int inkTop = f.baseline - g->top;
            const int inkBottom = inkTop + g->image.height();
            float shrink = 1.0f;
            if (inkTop < frameTop && g->top > 0) {
                shrink = std::min(shrink, static_cast<float>(f.baseline - frameTop) / g->top);
            }
            if (inkBottom > frameBottom && inkBottom > f.baseline) {
                shrink = std::min(shrink, static_cast<float>(frameBottom - f.baseline) / (inkBottom - f.baseline));
            }
            if (shrink < 1.0f) {
                size = std::min(size - 1, static_cast<int>(std::floor(size * shrink)));
                continue;
            }
            const int gx = spanLeft + (spanRight - spanLeft - g->image.width()) / 2;
            image.blit(g->image, cellX + gx, cellY + inkTop);
            break;
        }
    }
}

} // namespace datagen
