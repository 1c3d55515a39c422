#pragma once

namespace com::velk::core::graphics {

// Pen adjustment between two character codes of a glyph font.
struct BitmapFontKerning {
    int first = 0;
    int second = 0;
    int amount = 0;
};

} // namespace com::velk::core::graphics
