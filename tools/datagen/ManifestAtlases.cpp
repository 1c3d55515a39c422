/*
 * Reads one atlas object of the manifest into an AtlasPlan and adds it to the pack. Faults are
 * collected in `errors` as text with the path of the place, and reading goes on where it can, so
 * one run reports many of them. A region whose size or grid is unusable is left out; other faults
 * leave it in the plan, so an empty error list, not the presence of an atlas, tells that the input
 * was good. Size and grid come first because the later checks on labels, pictures, inset and font
 * count in frames.
 */
#include "ManifestRegions.h"
#include "ManifestSections.h"

#include "RectPacker.h"

namespace datagen::manifest {

namespace {

// Needs region.cols and region.rows already set, since the characters are counted against the
// grid. A fault does not stop the reading, except when the value is no object at all; then the
// region is not marked as a font either.
void readFont(const Json& object, const std::string& where, RegionPlan& region, std::vector<std::string>& errors) {
    Reader r(object, where, errors);
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    onlyKnown(object, {"file", "chars", "widths", "extraMapping", "extraMappingSource", "pixelSize", "baseline",
                       "frameOffsets", "fill", "fillBottom", "outline", "outlineWidth"}, where, errors);
    FontSheetPlan& f = region.font;
    f.fontFile = r.string("file", "", true);
    // isSafeRelativePath() also refuses an empty path, so without the first test an empty name
    // would get a message about "..".
    if (!f.fontFile.empty() && !isSafeRelativePath(f.fontFile)) {
        r.fail("file", "must be a relative path without \"..\"");
    }
    f.chars = r.text("chars", true);
    // chars has to be read before this line, as its length is the count passed for the widths.
    f.widths = r.integers("widths", 0, 4096, f.chars.size());
    f.extraMapping = r.text("extraMapping");
    f.extraMappingSource = r.text("extraMappingSource");
    f.pixelSize = r.integer("pixelSize", 48, 4, 512);
    f.baseline = r.integer("baseline", 48, 0, 4096);
    const std::vector<int> inset = r.integers("frameOffsets", 0, 64, 4);
    for (std::size_t i = 0; i < inset.size(); ++i) {
        f.frameInset[i] = inset[i];
    }
    f.fill = r.colour("fill", Rgb{255, 255, 255});
    // Falls back to the fill just read, so a font without "fillBottom" has the same colour at top
    // and bottom.
    f.fillBottom = r.colour("fillBottom", f.fill);
    f.outline = r.colour("outline", Rgb{0, 0, 0});
    f.outlineWidth = r.integer("outlineWidth", 2, 0, 8);
    if (f.chars.empty()) {
        errors.push_back(where + ".chars: no characters");
    }
    // The two texts are held to the same length, so that each character of one has a partner in
    // the other.
    if (f.extraMapping.size() != f.extraMappingSource.size()) {
        errors.push_back(where + ": extraMapping and extraMappingSource differ in length");
    }
    // One cell per character: a 16x6 grid has 96 cells, so 97 characters are refused, while unused
    // cells are allowed.
    if (static_cast<int>(f.chars.size()) > region.cols * region.rows) {
        errors.push_back(where + ": more characters than grid cells");
    }
    // Set even after errors, so that readAtlas() still checks the region against the rules for
    // fonts.
    region.isFont = true;
}

} // namespace

void readAtlas(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"url", "regions"}, where, errors);
    AtlasPlan atlas;
    atlas.url = r.string("url", "", true);
    atlas.sourceFile = file;
    if (!atlas.url.empty() && !isSafeRelativePath(atlas.url)) {
        r.fail("url", "must be a relative path without \"..\"");
    }
    // Without regions there is nothing to plan: the atlas is dropped here, before it reaches the
    // pack.
    if (!r.has("regions") || !r.at("regions").is_object() || r.at("regions").empty()) {
        r.fail("regions", "expected an object of regions");
        return;
    }
    for (auto it = r.at("regions").begin(); it != r.at("regions").end(); ++it) {
        // The path put before this region's messages, ending in its name, such as ".regions.door".
        const std::string at = where + ".regions." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        Reader rr(it.value(), at, errors);
        onlyKnown(it.value(), {"size", "grid", "labels", "look", "looks", "icon", "icons", "colour", "colours", "text",
                                "texts", "pictures", "hitMap", "font", "wallsOf", "grooves", "marks", "clear",
                                "inset"},
                  at, errors);
        RegionPlan region;
        region.name = it.key();
        region.sourceFile = file;
        // The upper limit keeps room for a gutter on both sides within the packer's largest side.
        const std::vector<int> size = rr.integers("size", 1, RectPacker::MAX_SIDE - 2 * RectPacker::GUTTER, 2);
        if (size.size() != 2) {
            if (!rr.has("size")) {
                rr.fail("size", "missing");
            }
            continue;
        }
        region.width = size[0];
        region.height = size[1];
        // Without a grid the whole region is a single frame.
        const std::vector<int> grid = rr.has("grid") ? rr.integers("grid", 1, 4096, 2) : std::vector<int>{1, 1};
        if (grid.size() != 2) {
            continue;
        }
        region.cols = grid[0];
        region.rows = grid[1];
        // Frames must be whole pixels: 96x64 in a 3x2 grid gives frames of 32x32, while 100x64
        // fails because 100 leaves a remainder of 1. The frame sizes computed for "inset" rely on
        // this.
        if (region.width % region.cols != 0 || region.height % region.rows != 0) {
            errors.push_back(at + ": size " + std::to_string(region.width) + "x" + std::to_string(region.height) +
                             " does not divide into a grid of " + std::to_string(region.cols) + "x" +
                             std::to_string(region.rows));
            continue;
        }
        if (rr.has("labels")) {
            const Json& labels = rr.at("labels");
            // Fewer labels than frames are fine. One entry that is not a string refuses the whole
            // list, so no label is stored in part.
            bool ok = labels.is_array() && labels.size() <= static_cast<std::size_t>(region.cols * region.rows);
            for (const Json& l : labels) {
                ok = ok && l.is_string();
            }
            if (!ok) {
                rr.fail("labels", "expected at most one string per frame");
            } else {
                for (const Json& l : labels) {
                    region.labels.push_back(l.get<std::string>());
                }
            }
        }
        if (rr.has("pictures")) {
            const std::vector<int> pictures = rr.integers("pictures", 1, 4096, 2);
            // The numbers say how many pictures lie across and down, and each must get the same
            // whole number of frames: a 4x2 grid with [2, 1] gives two pictures of 2x2 frames, a
            // 5x2 grid is refused.
            if (pictures.size() == 2 && (region.cols % pictures[0] != 0 || region.rows % pictures[1] != 0)) {
                rr.fail("pictures", "a grid of " + std::to_string(region.cols) + "x" + std::to_string(region.rows) +
                                        " does not cut into " + std::to_string(pictures[0]) + "x" +
                                        std::to_string(pictures[1]) + " pictures");
            } else if (pictures.size() == 2) {
                region.pictures = {pictures[0], pictures[1]};
            }
        }
        readPicture(rr, region);
        if (rr.has("hitMap")) {
            region.hitMap = true;
            readShapes(rr.at("hitMap"), at + ".hitMap", region.shapes, errors);
        }
        if (rr.has("wallsOf")) {
            region.wallsOf = rr.string("wallsOf", "", true);
        }
        if (rr.has("grooves")) {
            readGrooves(rr.at("grooves"), at + ".grooves", region.grooves, errors);
        }
        if (rr.has("marks")) {
            readMarks(rr.at("marks"), at + ".marks", region.marks, errors);
        }
        if (rr.has("inset")) {
            const Json& inset = rr.at("inset");
            const int frameW = region.width / region.cols;
            const int frameH = region.height / region.rows;
            // The type tests stand before get<int>(), which must not meet a value of another type.
            // The strict comparison leaves at least one pixel in the middle: a frame 32 wide takes
            // an inset of 15 but not 16.
            const bool ok = inset.is_array() && inset.size() == 2 && inset[0].is_number_integer() &&
                            inset[1].is_number_integer() && inset[0].get<int>() >= 0 && inset[1].get<int>() >= 0 &&
                            2 * inset[0].get<int>() < frameW && 2 * inset[1].get<int>() < frameH;
            if (!ok) {
                rr.fail("inset", "expected [x, y]: the clear margin on each side of a frame, under half its size");
            } else {
                region.insetX = inset[0].get<int>();
                region.insetY = inset[1].get<int>();
            }
        }
        if (rr.has("clear")) {
            readShapes(rr.at("clear"), at + ".clear", region.clear, errors);
        }
        if (rr.has("font")) {
            readFont(rr.at("font"), at + ".font", region, errors);
        }
        if (region.hitMap && region.isFont) {
            errors.push_back(at + ": a region is either a hit map or a font");
        }
        // Asks whether the member was written at all, not what it holds, so even a value equal to
        // the default is reported.
        if ((region.hitMap || region.isFont) &&
            (rr.has("look") || rr.has("looks") || rr.has("icon") || rr.has("icons") || rr.has("colour") ||
             rr.has("colours") || rr.has("text") || rr.has("texts"))) {
            errors.push_back(at + ": hit maps and fonts are drawn as they are; they take no look, icon or colour");
        }
        if ((region.hitMap || region.isFont) && (rr.has("wallsOf") || rr.has("grooves") || rr.has("marks") || rr.has("clear") ||
                                                  rr.has("inset"))) {
            errors.push_back(at + ": hit maps and fonts are drawn as they are; they take no walls, grooves, marks or clear");
        }
        // Any icons the region has gathered by now are dropped, so that a hit map or font goes
        // into the plan without them.
        if (region.hitMap || region.isFont) {
            region.icons.clear();
        }
        atlas.regions.push_back(std::move(region));
    }
    // Works on the whole atlas, so it has to wait until the loop has added the last region.
    resolveWalls(atlas, where, errors);
    pack.atlases.push_back(std::move(atlas));
}

} // namespace datagen::manifest
