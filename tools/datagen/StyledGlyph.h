#pragma once

#include <optional>

#include "GlyphRenderer.h"
#include "Image.h"
#include "PackPlan.h"

namespace datagen {

// One character as the game's fonts show it: filled with a vertical gradient and ringed by an outline.
class StyledGlyph {
public:
    struct Style {
        Rgb fill{255, 255, 255};
        Rgb fillBottom{255, 255, 255};
        Rgb outline{0, 0, 0};
        int outlineWidth = 2;
    };

    Image image;     // empty for characters without ink (a space)
    int left = 0;    // from the pen to the picture's left edge, outline included
    int top = 0;     // from the baseline up to the picture's top edge, outline included
    int advance = 0; // the face's own pen advance

    // Nothing when the face lacks the character. With width > 0 the glyph is resampled horizontally to that
    // width (outline included), keeping its height: narrowed as far as needed, widened by at most maxWiden.
    static std::optional<StyledGlyph> make(GlyphRenderer& renderer, char32_t codePoint, int pixelSize,
                                           const Style& style, int width = 0, float maxWiden = 1.0f);
};

} // namespace datagen
