/*
 * Builds a bitmap font from a face: a packed sheet of styled glyphs and the table that says where
 * each one lies and how it is placed. write gathers the characters, styles each, works out its
 * offsets from the baseline of baselineFor, packs the pictures and saves both files. Glyphs,
 * pictures, sizes and packed positions are parallel lists joined by index, so they must stay in
 * the same order. Signs that DevanagariOrder maps to a copy are drawn from the original sign and
 * shifted by clearOfNukta.
 */
#include "GlyphFontWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "DevanagariOrder.h"
#include "GlyphRenderer.h"
#include "RectPacker.h"
#include "StyledGlyph.h"
#include "Utf8.h"

namespace datagen {

// Compares the letter with its bare consonant to find the dot, then tries shifts of the sign until
// its outlined ink misses it. If one of the three glyphs cannot be rendered, or the sign has no
// ink, the shift is zero.
GlyphFontWriter::Offset GlyphFontWriter::clearOfNukta(GlyphRenderer& face, char32_t letter, char32_t sign,
                                                      int pixelSize, int outlineWidth) {
    const char32_t consonant = DevanagariOrder::withoutNukta(letter);
    const std::optional<GlyphRenderer::Glyph> dotted = face.render(letter, pixelSize);
    const std::optional<GlyphRenderer::Glyph> plain = consonant != 0 ? face.render(consonant, pixelSize) : std::nullopt;
    std::optional<GlyphRenderer::Glyph> ring = face.render(sign, pixelSize);
    if (!dotted || !plain || !ring || ring->mask.empty()) {
        return {};
    }
    // The outline is part of what must stay clear, so the sign is grown by it first. The mask then
    // starts outlineWidth further left and higher, and left and top follow.
    ring->mask = ring->mask.dilated(outlineWidth);
    ring->left -= outlineWidth;
    ring->top += outlineWidth;
    // Ink in pen coordinates: x from the pen, y down from the baseline.
    auto inked = [](const GlyphRenderer::Glyph& g, int x, int y) { return g.mask.at(x - g.left, y + g.top) > 96; };
    // The dot is what the letter inks beyond its consonant; the sign hangs from the pen after the letter.
    auto touches = [&](Offset by) {
        // Rows count down from the baseline, so a letter with top 20 and height 26 is scanned from
        // -20 to 5.
        for (int y = -dotted->top; y < dotted->mask.height() - dotted->top; ++y) {
            for (int x = dotted->left; x < dotted->left + dotted->mask.width(); ++x) {
                // The sign's pen stands one advance to the right of the letter's. With an advance
                // of 12 and a shift of (1, 3), letter column 5 meets sign column -8.
                if (inked(*dotted, x, y) && !inked(*plain, x, y) &&
                    inked(*ring, x - dotted->advance - by.x, y - by.y)) {
                    return true;
                }
            }
        }
        return false;
    };
    // The shortest move that clears the dot: down, or a little to the right so that the sign still hangs
    // from its letter (and the line below keeps its room).
    Offset best{0, pixelSize};
    // Squared lengths are compared, so (3, 4) with 25 beats (0, 6) with 36. At pixelSize 32 the
    // sideways move ends at 4. The length test comes first and spares the pixel scan for shifts
    // that could not win. If nothing shorter clears the dot, the starting value, a full pixelSize
    // down, is returned.
    for (int dy = 0; dy <= pixelSize; ++dy) {
        for (int dx = 0; dx <= pixelSize / 8; ++dx) {
            const Offset by{dx, dy};
            if (by.x * by.x + by.y * by.y < best.x * best.x + best.y * best.y && !touches(by)) {
                best = by;
            }
        }
    }
    return best;
}

int GlyphFontWriter::baselineFor(const GlyphFontPlan& plan) {
    // drawn y = line top + yOffset + charsScale × yoffset, and yoffset = base − glyph top
    return static_cast<int>(std::lround((static_cast<float>(plan.lineBaseline) - plan.yOffset) / plan.charsScale));
}

// ordered_json keeps the keys in the order they are added; the plain json type would sort them by
// name.
std::string GlyphFontWriter::tableJson(const std::vector<Glyph>& glyphs) {
    nlohmann::ordered_json chars = nlohmann::ordered_json::array();
    for (const Glyph& g : glyphs) {
        nlohmann::ordered_json c = nlohmann::ordered_json::object();
        c["id"] = std::to_string(static_cast<unsigned>(g.id));
        c["x"] = std::to_string(g.x);
        c["y"] = std::to_string(g.y);
        c["width"] = std::to_string(g.width);
        c["height"] = std::to_string(g.height);
        c["xoffset"] = std::to_string(g.xoffset);
        c["yoffset"] = std::to_string(g.yoffset);
        c["xadvance"] = std::to_string(g.xadvance);
        chars.push_back(c);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["chars"] = chars;
    root["kerning"] = nlohmann::ordered_json::array();
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool GlyphFontWriter::write(const GlyphFontPlan& plan, const std::set<char32_t>& wanted, OutputFolder& out,
                            std::vector<std::string>& errors, std::vector<Glyph>* written) const {
    GlyphRenderer face;
    const std::string path = fonts + "/" + plan.fontFile;
    if (!face.open(path)) {
        errors.push_back(plan.sourceFile + ": glyph font \"" + plan.name + "\": cannot open " + path);
        return false;
    }
    // The set removes duplicates between the texts and the extra characters and fixes the glyph
    // order by code point. Space and newline are erased after the merge, so they get no entry even
    // if the plan lists them.
    std::set<char32_t> chars = wanted;
    chars.insert(plan.extraChars.begin(), plan.extraChars.end());
    chars.erase(U' ');
    chars.erase(U'\n');

    const StyledGlyph::Style style{plan.fill, plan.fillBottom, plan.outline, plan.outlineWidth};
    const int base = baselineFor(plan);
    std::vector<Glyph> glyphs;
    std::vector<Image> pictures;
    for (char32_t c : chars) {
        // A shifted sign is the face's sign, moved clear of the dot of its letter.
        const DevanagariOrder::Shifted shifted = DevanagariOrder::shiftedParts(c);
        const char32_t source = shifted.sign != 0 ? shifted.sign : c;
        std::optional<StyledGlyph> g = StyledGlyph::make(face, source, plan.pixelSize, style);
        // A missing character is reported and left out while the rest goes on, so write can return
        // true with errors added. The message names c, which for a shifted sign is the copy and
        // not its source.
        if (!g || !face.hasGlyph(source)) {
            errors.push_back(plan.sourceFile + ": glyph font \"" + plan.name + "\" (" + plan.fontFile + ") has no " +
                             Utf8::describe(c) + ", which the " + plan.language + " texts use");
            continue;
        }
        Glyph glyph;
        glyph.id = c;
        glyph.xadvance = g->advance;
        if (g->image.width() == 0) {
            // a sign without ink still needs its entry; a transparent pixel keeps the region valid
            g->image = Image(1, 1);
            g->top = 0;
        }
        glyph.width = g->image.width();
        glyph.height = g->image.height();
        glyph.xoffset = g->left;
        // With a baseline row of 72, a glyph reaching 50 pixels above the baseline gets yoffset
        // 22.
        glyph.yoffset = base - g->top;
        // Only the offsets move; picture and advance stay those of the plain sign.
        if (shifted.sign != 0) {
            const Offset by = clearOfNukta(face, shifted.letter, shifted.sign, plan.pixelSize, plan.outlineWidth);
            glyph.xoffset += by.x;
            glyph.yoffset += by.y;
        }
        glyphs.push_back(glyph);
        // The image is moved away here, so its width and height have to be read before.
        pictures.push_back(std::move(g->image));
    }
    if (glyphs.empty()) {
        errors.push_back(plan.sourceFile + ": glyph font \"" + plan.name + "\" would hold no glyph");
        return false;
    }
    std::vector<RectPacker::Size> sizes;
    for (const Glyph& g : glyphs) {
        sizes.push_back({g.width, g.height});
    }
    const RectPacker::Result packed = RectPacker::pack(sizes);
    if (!packed.ok) {
        errors.push_back(plan.sourceFile + ": glyph font \"" + plan.name + "\" does not fit into one texture");
        return false;
    }
    Image sheet(packed.width, packed.height);
    // Positions are known only after packing, so x and y are filled in here, before tableJson
    // reads them.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].x = packed.positions[i].x;
        glyphs[i].y = packed.positions[i].y;
        sheet.blit(pictures[i], glyphs[i].x, glyphs[i].y);
    }
    std::string error;
    // The table is written only once the sheet has been saved.
    if (!out.writePng("Fonts/" + plan.name + "/font.png", sheet, error) ||
        !out.write("Fonts/" + plan.name + "/font.json", tableJson(glyphs), error)) {
        errors.push_back(error);
        return false;
    }
    if (written != nullptr) {
        *written = glyphs;
    }
    return true;
}

} // namespace datagen
