/*
 * Combines, resizes and thickens 8-bit coverage masks. merge() changes the mask in place, while
 * squeezed() and dilated() build new ones and leave the source as it was.
 */
#include "AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace datagen {

void AlphaMask::merge(const AlphaMask& other, int x, int y) {
    for (int row = 0; row < other.height(); ++row) {
        for (int col = 0; col < other.width(); ++col) {
            const std::uint8_t v = other.at(col, row);
            // Keeps the stronger value, so overlapping shapes do not add up or erase each other,
            // and zero pixels are never written.
            if (v > at(x + col, y + row)) {
                set(x + col, y + row, v);
            }
        }
    }
}

AlphaMask AlphaMask::squeezed(int newWidth) const {
    if (newWidth <= 0 || w <= 0) {
        return AlphaMask(std::max(newWidth, 0), h);
    }
    AlphaMask out(newWidth, h);
    const float scale = static_cast<float>(w) / static_cast<float>(newWidth);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            float value;
            if (scale >= 1.0f) {
                // the source span [x0, x1) of this output pixel, partial pixels weighted
                const float x0 = static_cast<float>(x) * scale;
                const float x1 = x0 + scale;
                float sum = 0.0f;
                // Going from 10 to 4 columns, scale is 2.5 and output pixel 1 covers [2.5, 5):
                // half of column 2 and all of 3 and 4, divided by 2.5.
                for (int sx = static_cast<int>(x0); sx < w && static_cast<float>(sx) < x1; ++sx) {
                    const float lo = std::max(x0, static_cast<float>(sx));
                    const float hi = std::min(x1, static_cast<float>(sx + 1));
                    sum += static_cast<float>(at(sx, y)) * (hi - lo);
                }
                value = sum / scale;
            } else {
                // Widening blends the two nearest pixel centres. From 2 to 4 columns, x = 1 gives
                // u = 0.25: 0.75 of column 0 and 0.25 of column 1. At x = 0, u is -0.25 and column
                // -1 is read, so at() must accept positions outside.
                const float u = (static_cast<float>(x) + 0.5f) * scale - 0.5f;
                const int x0 = static_cast<int>(std::floor(u));
                const float f = u - static_cast<float>(x0);
                value = static_cast<float>(at(x0, y)) * (1.0f - f) + static_cast<float>(at(x0 + 1, y)) * f;
            }
            out.set(x, y, static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)));
        }
    }
    return out;
}

AlphaMask AlphaMask::dilated(int radius) const {
    if (radius <= 0) {
        return *this;
    }
    // Room for the radius on each side; source pixel (0, 0) lands at (radius, radius), and callers
    // must shift by that much.
    AlphaMask out(w + 2 * radius, h + 2 * radius);
    // For radius 2 the limit is 6 instead of 4, so offset (1, 2) with 5 is in and (2, 2) with 8 is
    // out.
    const int r2 = radius * radius + radius; // a slightly fuller disc than the exact circle
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x) {
            std::uint8_t best = 0;
            // Stops once 255 is found, as no later pixel can raise the maximum.
            for (int dy = -radius; dy <= radius && best < 255; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    if (dx * dx + dy * dy > r2) {
                        continue;
                    }
                    best = std::max(best, at(x - radius + dx, y - radius + dy));
                }
            }
            out.data[static_cast<std::size_t>(y) * out.w + x] = best;
        }
    }
    return out;
}

} // namespace datagen
