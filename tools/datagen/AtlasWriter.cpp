/*
 * Turns an atlas plan into one picture and a JSON table saying where each region lies in it.
 * layout() packs the region sizes, write() paints the regions at the packed places, and
 * tableJson() makes the table from the same Result, so picture and table agree. A region and its
 * place are matched by index alone, so the plan's order has to hold from packing to saving.
 * Problems are gathered as messages in errors, but only a failed layout or a failed save leaves ok
 * false: a font that won't open or frames that look alike still let the files be written.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "FontSheetPainter.h"
#include "GeometryPainter.h"
#include "GlyphRenderer.h"
#include "PlaceholderPainter.h"
#include "RectPacker.h"

namespace datagen {

namespace {

// Compares two w x h rectangles of one image row by row, four bytes a pixel. Both must lie wholly
// inside the image, as nothing is clamped here. In an image 256 wide, the pixel at x 10, y 2
// starts at byte (2 * 256 + 10) * 4 = 2088.
bool sameFrame(const Image& image, int ax, int ay, int bx, int by, int w, int h) {
    const std::vector<std::uint8_t>& px = image.pixels();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int r = 0; r < h; ++r) {
        const std::size_t a = (static_cast<std::size_t>(ay + r) * image.width() + ax) * 4;
        const std::size_t b = (static_cast<std::size_t>(by + r) * image.width() + bx) * 4;
        if (!std::equal(px.begin() + a, px.begin() + a + row, px.begin() + b)) {
            return false;
        }
    }
    return true;
}

// The frames of a grid that the manifest labels differently are different states or things, and a player
// tells them apart only by what is drawn: two of them with the same pixels are refused. Without the icon
// font a grid with icons is not judged, as its icons are missing.
void checkFramesDiffer(const Image& image, const RegionPlan& region, int x, int y, bool iconsDrawn,
                       std::vector<std::string>& errors) {
    const int frames = region.cols * region.rows;
    if (frames < 2 || region.hitMap || region.isFont) {
        return;
    }
    if (!iconsDrawn && std::any_of(region.icons.begin(), region.icons.end(), [](const auto& i) { return !i.empty(); })) {
        return;
    }
    const int cw = region.width / region.cols, ch = region.height / region.rows;
    // A frame past the end of the label list counts as labelled "", so two unlabelled frames may
    // look alike, but a labelled and an unlabelled one may not.
    auto labelOf = [&](int f) {
        return static_cast<std::size_t>(f) < region.labels.size() ? region.labels[static_cast<std::size_t>(f)]
                                                                  : std::string();
    };
    std::string pairs;
    // Visits each pair once, as b starts after a. Frames count across, then down: with 3 columns,
    // frame 4 sits in column 4 % 3 = 1 and row 4 / 3 = 1.
    for (int a = 0; a < frames; ++a) {
        for (int b = a + 1; b < frames; ++b) {
            if (labelOf(a) == labelOf(b) ||
                !sameFrame(image, x + a % region.cols * cw, y + a / region.cols * ch, x + b % region.cols * cw,
                           y + b / region.cols * ch, cw, ch)) {
                continue;
            }
            pairs += (pairs.empty() ? "" : ", ") + std::to_string(a) + " (\"" + labelOf(a) + "\") and " +
                     std::to_string(b) + " (\"" + labelOf(b) + "\")";
        }
    }
    if (!pairs.empty()) {
        errors.push_back(region.sourceFile + ": " + region.name + ": frames " + pairs +
                         " look the same; give them different looks, colours, icons or texts");
    }
}

} // namespace

AtlasWriter::Result AtlasWriter::layout(const AtlasPlan& atlas, std::vector<std::string>& errors) {
    Result result;
    std::vector<RectPacker::Size> sizes;
    for (const RegionPlan& r : atlas.regions) {
        sizes.push_back({r.width, r.height});
    }
    const RectPacker::Result packed = RectPacker::pack(sizes);
    if (!packed.ok) {
        errors.push_back(atlas.sourceFile + ": atlas \"" + atlas.url + "\" does not fit into " +
                         std::to_string(RectPacker::MAX_SIDE) + " x " + std::to_string(RectPacker::MAX_SIDE));
        // ok is still false and regions empty here, which is what stops write() before it paints
        // or saves.
        return result;
    }
    result.ok = true;
    result.width = packed.width;
    result.height = packed.height;
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
        const RegionPlan& r = atlas.regions[i];
        result.regions.push_back({r.name, packed.positions[i].x, packed.positions[i].y, r.width, r.height});
    }
    return result;
}

// ordered_json keeps the order of insertion, where the plain json type would sort the names. A
// name that comes twice keeps its first position but takes the later rectangle.
std::string AtlasWriter::tableJson(const Result& result) {
    nlohmann::ordered_json frames = nlohmann::ordered_json::object();
    for (const Placed& p : result.regions) {
        nlohmann::ordered_json frame = nlohmann::ordered_json::object();
        frame["x"] = p.x;
        frame["y"] = p.y;
        frame["w"] = p.w;
        frame["h"] = p.h;
        frames[p.name]["frame"] = frame;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["frames"] = frames;
    // The replace handler swaps invalid UTF-8 in a name for the replacement character; the default
    // handler would throw.
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

AtlasWriter::Result AtlasWriter::write(const AtlasPlan& atlas, OutputFolder& out,
                                       std::vector<std::string>& errors) const {
    Result result = layout(atlas, errors);
    if (!result.ok) {
        return result;
    }
    Image image(result.width, result.height);
    GlyphRenderer labels;
    if (!labels.open(fonts + "/" + labelFont)) {
        errors.push_back(fonts + "/" + labelFont + ": cannot open the label font");
    }
    EmojiRenderer emoji;
    if (!emojiFont.empty()) {
        emoji.open(fonts + "/" + emojiFont);
    }
    PlaceholderPainter placeholders(labels, &emoji);
    // Font sheets that share a file open it once. A face that failed to open stays in the map too,
    // so its error is reported only for the first region that needs it, and later ones are
    // skipped.
    std::map<std::string, std::unique_ptr<GlyphRenderer>> faces;
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
        const RegionPlan& region = atlas.regions[i];
        const Placed& at = result.regions[i];
        if (!region.isFont) {
            placeholders.paint(image, region, at.x, at.y);
            GeometryPainter::paint(image, region, at.x, at.y);
            // Has to follow both painters, since it compares the finished pixels.
            checkFramesDiffer(image, region, at.x, at.y, emoji.isOpen(), errors);
            if (PlaceholderPainter::isFilled(region)) {
                // Half the gutter takes the tile's edge, so that the screen's smoothing of a scaled tile
                // or strip reads its own colour there, not the clear gutter: neighbours join without a seam.
                image.extendEdges(at.x, at.y, at.w, at.h, RectPacker::GUTTER / 2);
            }
            continue;
        }
        std::unique_ptr<GlyphRenderer>& face = faces[region.font.fontFile];
        if (!face) {
            face = std::make_unique<GlyphRenderer>();
            if (!face->open(fonts + "/" + region.font.fontFile)) {
                errors.push_back(region.sourceFile + ": cannot open the font " + fonts + "/" + region.font.fontFile);
            }
        }
        if (face->isOpen()) {
            FontSheetPainter(*face).paint(image, region, at.x, at.y, errors);
        }
    }
    std::string error;
    // The table is not tried once the picture has failed, so error holds the message of the write
    // that went wrong.
    if (!out.writePng("Images/" + atlas.url + ".png", image, error) ||
        !out.write("Images/" + atlas.url + ".json", tableJson(result), error)) {
        errors.push_back(error);
        result.ok = false;
    }
    return result;
}

} // namespace datagen
