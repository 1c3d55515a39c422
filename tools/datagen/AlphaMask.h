#pragma once

#include <cstdint>
#include <vector>

namespace datagen {

// An 8-bit coverage bitmap (glyphs, labels), rows from the top.
class AlphaMask {
public:
    AlphaMask() = default;
    AlphaMask(int width, int height) : w(width), h(height), data(static_cast<std::size_t>(width) * height, 0) {}

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w <= 0 || h <= 0; }

    std::uint8_t at(int x, int y) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : data[static_cast<std::size_t>(y) * w + x];
    }
    void set(int x, int y, std::uint8_t value) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            data[static_cast<std::size_t>(y) * w + x] = value;
        }
    }
    // Keeps the larger coverage, so overlapping glyphs merge.
    void merge(const AlphaMask& other, int x, int y);

    // The mask resampled to a new width (coverage averaged when narrowing, interpolated when widening),
    // the height unchanged.
    AlphaMask squeezed(int newWidth) const;

    // The mask grown by radius pixels in every direction (a round brush), the size growing by 2 × radius.
    AlphaMask dilated(int radius) const;

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> data;
};

} // namespace datagen
