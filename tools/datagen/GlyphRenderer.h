#pragma once

#include <optional>
#include <string>

#include "AlphaMask.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace datagen {

// One TrueType face through FreeType. Not shared between threads: every task opens its own.
class GlyphRenderer {
public:
    struct Glyph {
        AlphaMask mask;
        int left = 0;    // from the pen to the bitmap's left edge
        int top = 0;     // from the baseline up to the bitmap's top edge
        int advance = 0; // pen advance, whole pixels
    };

    GlyphRenderer();
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    bool open(const std::string& path);
    bool isOpen() const { return face != nullptr; }
    bool hasGlyph(char32_t codePoint) const;

    // Nothing when the face lacks the character or FreeType fails.
    std::optional<Glyph> render(char32_t codePoint, int pixelSize);

    // One line laid out with the face's advances; baseline receives the baseline row of the result.
    AlphaMask renderLine(const std::u32string& text, int pixelSize, int& baseline);

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};

} // namespace datagen
