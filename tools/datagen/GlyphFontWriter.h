#pragma once

#include <set>
#include <string>
#include <vector>

#include "GlyphRenderer.h"
#include "OutputFolder.h"
#include "PackPlan.h"

namespace datagen {

// Writes a glyph font: "Fonts/" + name + "/font.png" with one picture per character and "font.json" with
// "chars" → {id, x, y, width, height, xoffset, yoffset, xadvance}, every value a string of a decimal
// integer. The glyphs keep the face's own advances and bearings; their baseline is placed so that, with the
// game's scale and vertical shift for this font, it meets the default font's baseline.
class GlyphFontWriter {
public:
    struct Glyph {
        char32_t id = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int xoffset = 0, yoffset = 0, xadvance = 0;
    };

    explicit GlyphFontWriter(std::string fontFolder) : fonts(std::move(fontFolder)) {}

    // Characters the face lacks are reported; false when nothing could be written.
    bool write(const GlyphFontPlan& plan, const std::set<char32_t>& chars, OutputFolder& out,
               std::vector<std::string>& errors, std::vector<Glyph>* written = nullptr) const;

    static std::string tableJson(const std::vector<Glyph>& glyphs);
    // The baseline row, in the font's own pixels, that lands on the host font's baseline in the game.
    static int baselineFor(const GlyphFontPlan& plan);
    struct Offset {
        int x = 0; // to the right
        int y = 0; // down
    };
    // How far a sign below a letter with a nukta moves so that the sign and its outline leave the letter's
    // dot clear.
    static Offset clearOfNukta(GlyphRenderer& face, char32_t letter, char32_t sign, int pixelSize, int outlineWidth);

private:
    std::string fonts;
};

} // namespace datagen
