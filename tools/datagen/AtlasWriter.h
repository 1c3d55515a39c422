#pragma once

#include <string>
#include <vector>

#include "OutputFolder.h"
#include "PackPlan.h"

namespace datagen {

// Writes one atlas: its regions packed into a power-of-two PNG ("Images/" + url + ".png") and the region
// table ("Images/" + url + ".json": "frames" → name → "frame" → x, y, w, h, in the manifest's order).
class AtlasWriter {
public:
    struct Placed {
        std::string name;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Result {
        bool ok = false;
        int width = 0;
        int height = 0;
        std::vector<Placed> regions;
    };

    // emojiFontFile: the colour emoji font under fontFolder; empty, or a font that cannot be opened, draws
    // the pictures without icons.
    AtlasWriter(std::string fontFolder, std::string labelFontFile, std::string emojiFontFile = "")
        : fonts(std::move(fontFolder)), labelFont(std::move(labelFontFile)), emojiFont(std::move(emojiFontFile)) {}

    // Only lays the regions out.
    static Result layout(const AtlasPlan& atlas, std::vector<std::string>& errors);
    // Lays out, paints and writes both files.
    Result write(const AtlasPlan& atlas, OutputFolder& out, std::vector<std::string>& errors) const;
    // The region table's text.
    static std::string tableJson(const Result& result);

private:
    std::string fonts;
    std::string labelFont;
    std::string emojiFont;
};

} // namespace datagen
