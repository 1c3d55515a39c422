#include "GlyphFontWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "GlyphRenderer.h"
#include "RectPacker.h"
#include "StyledGlyph.h"
#include "Utf8.h"

namespace datagen {

int GlyphFontWriter::baselineFor(const GlyphFontPlan& plan) {
    // drawn y = line top + yOffset + charsScale × yoffset, and yoffset = base − glyph top
    return static_cast<int>(std::lround((static_cast<float>(plan.lineBaseline) - plan.yOffset) / plan.charsScale));
}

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
    std::set<char32_t> chars = wanted;
    chars.insert(plan.extraChars.begin(), plan.extraChars.end());
    chars.erase(U' ');
    chars.erase(U'\n');

    const StyledGlyph::Style style{plan.fill, plan.fillBottom, plan.outline, plan.outlineWidth};
    const int base = baselineFor(plan);
    std::vector<Glyph> glyphs;
    std::vector<Image> pictures;
    for (char32_t c : chars) {
        std::optional<StyledGlyph> g = StyledGlyph::make(face, c, plan.pixelSize, style);
        if (!g || !face.hasGlyph(c)) {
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
        glyph.yoffset = base - g->top;
        glyphs.push_back(glyph);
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
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].x = packed.positions[i].x;
        glyphs[i].y = packed.positions[i].y;
        sheet.blit(pictures[i], glyphs[i].x, glyphs[i].y);
    }
    std::string error;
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
