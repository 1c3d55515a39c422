#include "AtlasWriter.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "FontSheetPainter.h"
#include "GeometryPainter.h"
#include "GlyphRenderer.h"
#include "PlaceholderPainter.h"
#include "RectPacker.h"

namespace datagen {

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
    std::map<std::string, std::unique_ptr<GlyphRenderer>> faces;
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
        const RegionPlan& region = atlas.regions[i];
        const Placed& at = result.regions[i];
        if (!region.isFont) {
            placeholders.paint(image, region, at.x, at.y);
            GeometryPainter::paint(image, region, at.x, at.y);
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
    if (!out.writePng("Images/" + atlas.url + ".png", image, error) ||
        !out.write("Images/" + atlas.url + ".json", tableJson(result), error)) {
        errors.push_back(error);
        result.ok = false;
    }
    return result;
}

} // namespace datagen
