/*
 * Turns one entry of the "glyphFonts" section into a GlyphFontPlan and appends it to the pack.
 * Wrong members are reported and replaced by defaults, and the plan is still added, so later
 * checks across files see it too. Whether the language and the host font exist is left to
 * ManifestReader::finish().
 */
#include "ManifestSections.h"

namespace datagen::manifest {

void readGlyphFont(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                   std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"name", "file", "language", "hostFont", "pixelSize", "charsScale", "yOffset", "lineBaseline",
                       "extraChars", "fill", "fillBottom", "outline", "outlineWidth"}, where, errors);
    GlyphFontPlan g;
    g.sourceFile = file;
    g.name = r.string("name", "", true);
    // An empty name was already reported as missing or mistyped, so the path test is skipped to
    // avoid a second message.
    if (!g.name.empty() && !isSafeRelativePath(g.name)) {
        r.fail("name", "must be a relative path without \"..\"");
    }
    g.fontFile = r.string("file", "", true);
    if (!g.fontFile.empty() && !isSafeRelativePath(g.fontFile)) {
        r.fail("file", "must be a relative path without \"..\"");
    }
    g.language = r.string("language", "", true);
    g.hostFont = r.string("hostFont", "", true);
    g.pixelSize = r.integer("pixelSize", 32, 4, 512);
    g.charsScale = r.number("charsScale", 1.0f, 0.05f, 20.0f);
    g.yOffset = r.number("yOffset", 0.0f, -1000.0f, 1000.0f);
    g.lineBaseline = r.integer("lineBaseline", 48, -1000, 1000);
    g.extraChars = r.text("extraChars");
    g.fill = r.colour("fill", Rgb{255, 255, 255});
    // Must follow the reading of fill, which is its default: giving only "fill" yields one even
    // colour from top to bottom.
    g.fillBottom = r.colour("fillBottom", g.fill);
    g.outline = r.colour("outline", Rgb{0, 0, 0});
    g.outlineWidth = r.integer("outlineWidth", 2, 0, 8);
    pack.glyphFonts.push_back(std::move(g));
}

} // namespace datagen::manifest
