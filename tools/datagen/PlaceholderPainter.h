#pragma once

#include <string>

#include "GlyphRenderer.h"
#include "Image.h"
#include "PackPlan.h"

namespace datagen {

// Paints the stand-in picture of one atlas region: a box in a colour of its own (derived from its name),
// a darker outline and its name; grids get a box per frame with the frame number and the frame's label
// (or the name); frames that point somewhere are drawn as arrows; hit maps are their solid shapes on
// transparent ground.
class PlaceholderPainter {
public:
    static constexpr int MIN_TEXT_PIXELS = 8;

    explicit PlaceholderPainter(GlyphRenderer& labelFont) : font(labelFont) {}

    void paint(Image& image, const RegionPlan& region, int x, int y);

    // The box colour of a name: the same on every run and machine.
    static Rgba colourOf(const std::string& name);
    static Rgba darker(Rgba c, float factor);

private:
    // Draws text centred on (cx, cy) at the largest size up to maxPixels that fits maxWidth; nothing when even
    // the smallest legible size does not fit.
    void label(Image& image, const std::string& text, int cx, int cy, int maxWidth, int maxPixels, Rgba colour,
               bool keepAlpha);
    void paintFrames(Image& image, const RegionPlan& region, int x, int y);
    // One frame: its shape in fill with an edge, its number (grids only) and its caption.
    void paintCell(Image& image, int x, int y, int w, int h, Rgba fill, Rgba edge, const std::string& look,
                   const std::string& number, const std::string& caption);
    void paintHitMap(Image& image, const RegionPlan& region, int x, int y);

    GlyphRenderer& font;
};

} // namespace datagen
