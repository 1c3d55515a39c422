#pragma once

#include <string>
#include <vector>

#include "GlyphRenderer.h"
#include "Image.h"
#include "PackPlan.h"

namespace datagen {

// Paints a bitmap-font sheet: glyph k in cell k (left to right, then top to bottom), each kept inside the
// cell's trimmed frame and centred on its advance from the game's width table, so that text set with
// those widths is evenly spaced. Glyphs that would not fit are drawn smaller.
class FontSheetPainter {
public:
    static constexpr int GAP = 3;              // ink-free pixels aimed for between neighbouring glyphs
    static constexpr float MAX_WIDEN = 1.3f;   // how much a glyph may be widened towards its advance

    explicit FontSheetPainter(GlyphRenderer& face) : renderer(face) {}

    // Problems (a character the face lacks) are appended to errors.
    void paint(Image& image, const RegionPlan& region, int x, int y, std::vector<std::string>& errors);

private:
    GlyphRenderer& renderer;
};

} // namespace datagen
