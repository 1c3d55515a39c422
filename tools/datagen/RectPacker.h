#pragma once

#include <vector>

namespace datagen {

// Deterministic skyline packing of rectangles into the smallest power-of-two texture that holds them,
// with a gutter around every rectangle (also along the texture's edges). The texture's height is then
// cut down to the rows in use (a multiple of HEIGHT_STEP): a page filled just over half would otherwise
// be decoded, uploaded and kept in memory at twice its size.
class RectPacker {
public:
    static constexpr int GUTTER = 2;
    static constexpr int MAX_SIDE = 4096;
    static constexpr int HEIGHT_STEP = 4;

    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Position {
        int x = 0;
        int y = 0;
    };
    struct Result {
        bool ok = false;
        int width = 0;
        int height = 0;
        std::vector<Position> positions; // one per input, in input order
    };

    static Result pack(const std::vector<Size>& sizes, int gutter = GUTTER, int maxSide = MAX_SIDE);

private:
    static bool tryPack(const std::vector<Size>& sizes, const std::vector<int>& order, int gutter, int width,
                        int height, std::vector<Position>& positions);
};

} // namespace datagen
