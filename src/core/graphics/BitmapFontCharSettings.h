#pragma once

#include <string>

namespace com::velk::core::graphics {

// One glyph of a glyph font. charId is also the name of the glyph's region in the font's atlas.
struct BitmapFontCharSettings {
    std::string charId;
    int id = 0; // the UTF-16 code it stands for
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int width = 0;
    int height = 0;
};

} // namespace com::velk::core::graphics
