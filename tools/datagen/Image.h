#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AlphaMask.h"
#include "PackPlan.h"

namespace datagen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// An RGBA8 picture with straight alpha, rows from the top: the canvas every writer paints on.
class Image {
public:
    Image() = default;
    Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4, 0) {}

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& pixels() const { return px; }

    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);

    void fillRect(int x, int y, int width, int height, Rgba c);
    // A frame of the given thickness just inside the rectangle.
    void strokeRect(int x, int y, int width, int height, int thickness, Rgba c);
    // Solid shapes sampled at pixel centres, clipped to the clip rectangle; no soft edges, so that a hit map
    // reads exactly what was drawn.
    void fillShape(const HitShape& shape, int originX, int originY, int clipX, int clipY, int clipW, int clipH,
                   Rgba c);
    // Paints colour c through the mask at (x, y) over what is there. With keepAlpha the picture's alpha
    // stays as it was (labels on hit maps must not change what is solid).
    void drawMask(const AlphaMask& mask, int x, int y, Rgba c, bool keepAlpha = false);
    // The same with a vertical gradient: top colour on picture row fromRow, bottom colour on row toRow and below.
    void drawMaskGradient(const AlphaMask& mask, int x, int y, Rgba top, Rgba bottom, int fromRow, int toRow);
    void blit(const Image& source, int x, int y);
    // Repeats the rectangle's edge pixels `by` pixels outward (corners too), clipped to the picture.
    void extendEdges(int x, int y, int width, int height, int by);
    // Straight-alpha "over": colour c (its alpha not used) at coverage 0..255 on what is there.
    void blend(int x, int y, Rgba c, int coverage);
    // The source picture "over" this one at (x, y).
    void drawOver(const Image& source, int x, int y);

    // Through platform::PngImage; false when the file could not be written.
    bool writePng(const std::string& path) const;

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> px;
};

} // namespace datagen
