/*
 * Paints into one byte array, four bytes to a pixel, and saves it as a PNG. The painting methods
 * store their pixels through set(), which drops those outside the picture, so anything drawn may
 * hang over the edge. fillRect(), fillShape() and blit() replace pixels, alpha included, while
 * drawMask(), drawMaskGradient() and drawOver() mix with what is there, so the order of painting
 * matters. writePng() hands the rows to libpng as they stand.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <png.h>

namespace datagen {

// A position outside the picture reads as transparent black, so callers need no bounds check of
// their own.
Rgba Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return Rgba{0, 0, 0, 0};
    }
    // Widening y first makes the whole index a std::size_t calculation, which a large picture
    // cannot push past the range of int.
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    return Rgba{px[i], px[i + 1], px[i + 2], px[i + 3]};
}

void Image::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = c.a;
}

void Image::fillRect(int x, int y, int width, int height, Rgba c) {
    // Clips to the picture, right and bottom ends exclusive: x = -3 with width 10 fills columns 0
    // to 6.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w, x + width), y1 = std::min(h, y + height);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            set(col, row, c);
        }
    }
}

void Image::strokeRect(int x, int y, int width, int height, int thickness, Rgba c) {
    // Held to half the shorter side, so opposite bars never cross: a 10x6 rectangle with thickness
    // 5 gets 3 and is filled. A side of one pixel gives 0, and nothing is drawn.
    thickness = std::min({thickness, width / 2, height / 2});
    if (thickness <= 0) {
        return;
    }
    fillRect(x, y, width, thickness, c);
    fillRect(x, y + height - thickness, width, thickness, c);
    fillRect(x, y, thickness, height, c);
    fillRect(x + width - thickness, y, thickness, height, c);
}

namespace {

// The order of `values` is fixed by kind: x, y, width, height for Rect; centre and radius for
// Circle; centre and two radii for Ellipse; x, y pairs for Polygon. The caller must supply that
// many.
bool insideShape(const HitShape& s, float x, float y) {
    const std::vector<float>& v = s.values;
    switch (s.kind) {
    case HitShape::Kind::Rect:
        return x >= v[0] && y >= v[1] && x < v[0] + v[2] && y < v[1] + v[3];
    case HitShape::Kind::Circle: {
        const float dx = x - v[0], dy = y - v[1];
        return dx * dx + dy * dy <= v[2] * v[2];
    }
    case HitShape::Kind::Ellipse: {
        const float dx = (x - v[0]) / v[2], dy = (y - v[1]) / v[3];
        return dx * dx + dy * dy <= 1.0f;
    }
    case HitShape::Kind::Polygon: {
        // even-odd rule
        bool in = false;
        const std::size_t n = v.size() / 2;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
            // The first half holds only for an edge that crosses the point's row, which also rules
            // out yj == yi and a division by zero. Each crossing to the right of the point flips
            // `in`, so an odd number means inside.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) {
                in = !in;
            }
        }
        return in;
    }
    }
    return false;
}

} // namespace

void Image::fillShape(const HitShape& shape, int originX, int originY, int clipX, int clipY, int clipW, int clipH,
                      Rgba c) {
    const int x0 = std::max({0, clipX}), y0 = std::max({0, clipY});
    const int x1 = std::min(w, clipX + clipW), y1 = std::min(h, clipY + clipH);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            // The shape's numbers count from the origin, the clip rectangle's from the picture. A
            // Rect 0, 0, 2, 2 with originX 10 takes columns 10 and 11 (centres 0.5 and 1.5) but
            // not 12 (2.5).
            if (insideShape(shape, static_cast<float>(col - originX) + 0.5f, static_cast<float>(row - originY) + 0.5f)) {
                set(col, row, c);
            }
        }
    }
}

void Image::drawMask(const AlphaMask& mask, int x, int y, Rgba c, bool keepAlpha) {
    for (int row = 0; row < mask.height(); ++row) {
        for (int col = 0; col < mask.width(); ++col) {
            // Mask and colour alpha multiply: 128 in both gives a coverage of 64.
            const int m = mask.at(col, row) * c.a / 255;
            if (m == 0) {
                continue;
            }
            const int tx = x + col, ty = y + row;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) {
                continue;
            }
            Rgba d = get(tx, ty);
            if (keepAlpha) {
                // A fully transparent pixel has no visible colour to tint, and its alpha must not
                // rise.
                if (d.a == 0) {
                    continue;
                }
                d.r = static_cast<std::uint8_t>((c.r * m + d.r * (255 - m) + 127) / 255);
                d.g = static_cast<std::uint8_t>((c.g * m + d.g * (255 - m) + 127) / 255);
                d.b = static_cast<std::uint8_t>((c.b * m + d.b * (255 - m) + 127) / 255);
                set(tx, ty, d);
                continue;
            }
            blend(tx, ty, Rgba{c.r, c.g, c.b, 255}, m);
        }
    }
}

void Image::blend(int x, int y, Rgba c, int coverage) {
    const int m = std::clamp(coverage, 0, 255);
    if (m == 0 || x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    const Rgba d = get(x, y);
    const int outA = m + d.a * (255 - m) / 255;
    if (outA == 0) {
        return;
    }
    auto mixed = [&](int src, int dst) {
        // Each colour is weighted by its alpha and divided by the resulting one. White at coverage
        // 128 on opaque black gives 128 with alpha 255; on a transparent pixel the old colour has
        // no weight, and c arrives undimmed.
        return static_cast<std::uint8_t>((src * m + dst * d.a * (255 - m) / 255 + outA / 2) / outA);
    };
    set(x, y, Rgba{mixed(c.r, d.r), mixed(c.g, d.g), mixed(c.b, d.b), static_cast<std::uint8_t>(outA)});
}

void Image::drawOver(const Image& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row) {
        for (int col = 0; col < source.width(); ++col) {
            const Rgba s = source.get(col, row);
            blend(x + col, y + row, s, s.a);
        }
    }
}

void Image::drawMaskGradient(const AlphaMask& mask, int x, int y, Rgba top, Rgba bottom, int fromRow, int toRow) {
    for (int row = 0; row < mask.height(); ++row) {
        const int ty = y + row;
        // Measured in picture rows, not mask rows, so masks drawn by separate calls share one
        // gradient. With no span between the rows, everything takes the bottom colour.
        float t = toRow > fromRow ? static_cast<float>(ty - fromRow) / static_cast<float>(toRow - fromRow) : 1.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        auto mix = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        const Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
        // The colour changes with the row, so each row goes to drawMask() as a mask of its own.
        AlphaMask line(mask.width(), 1);
        for (int col = 0; col < mask.width(); ++col) {
            line.set(col, 0, mask.at(col, row));
        }
        drawMask(line, x, ty, c);
    }
}

// Sources are clamped into the rectangle, which is never written, so copies are not copied again.
// With x = 4, width = 3 and by = 2, columns 2 and 3 repeat column 4, and 7 and 8 repeat column 6.
void Image::extendEdges(int x, int y, int width, int height, int by) {
    if (width <= 0 || height <= 0) {
        return;
    }
    for (int row = y - by; row < y + height + by; ++row) {
        for (int col = x - by; col < x + width + by; ++col) {
            if (row >= y && row < y + height && col >= x && col < x + width) {
                continue;
            }
            if (row < 0 || col < 0 || row >= h || col >= w) {
                continue;
            }
            set(col, row, get(std::clamp(col, x, x + width - 1), std::clamp(row, y, y + height - 1)));
        }
    }
}

// Unlike drawOver(), copies transparent pixels too, erasing what was under them.
void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row) {
        for (int col = 0; col < source.width(); ++col) {
            set(x + col, y + row, source.get(col, row));
        }
    }
}

bool Image::writePng(const std::string& path) const {
    if (w <= 0 || h <= 0) {
        return false;
    }
    // Closes the file on each early return. It is made before the setjmp point, so a jump back
    // does not skip its construction.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Null when either of the two create calls failed.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports failure by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The pictures are flat shapes with soft edges: unfiltered rows compress as small as predicted ones
    // and decode two to three times faster (the predictors dominate a decode), which the game's loading feels.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int row = 0; row < h; ++row) {
        png_write_row(png, px.data() + static_cast<std::size_t>(row) * w * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only on closing, so the result of fclose counts. release()
    // keeps the pointer from closing the file a second time.
    return std::fclose(file.release()) == 0;
}

} // namespace datagen
