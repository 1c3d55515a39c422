#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/graphics/BitmapFontCharSettings.h"
#include "core/graphics/BitmapFontKerning.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {

// A glyph font ("Fonts/" + url + "/font.json" and "font.png") for the scripts the bitmap sheet lacks.
// Reads in a routine on the host and reports on a later frame, exactly once per load.
class BitmapFontLoader {
public:
    using BitmapFontLoadedAction = misc::Event<BitmapFontLoader&>::Handler;

    explicit BitmapFontLoader(platform::Host& activity);
    ~BitmapFontLoader();
    BitmapFontLoader(const BitmapFontLoader&) = delete;
    BitmapFontLoader& operator=(const BitmapFontLoader&) = delete;

    // Starts reading the font; a load still in flight is abandoned without a report.
    void load(const std::string& url);

    void addCharSettings(const std::string& charId, int width, int height, int xoffset, int yoffset, int xadvance);
    void addKerningPair(int first, int second, int amount);
    // The first glyph for that UTF-16 code, or null.
    const BitmapFontCharSettings* getCharSettings(char16_t ch) const;
    // The amount of the first pair (first, second), or 0.
    int getPairKerning(int first, int second) const;

    const std::string& getUrl() const { return url; }
    bool isLoaded() const { return loaded; }
    const std::shared_ptr<TexturesAtlas>& getTexturesAtlas() const { return texturesAtlas; }
    const std::vector<BitmapFontCharSettings>& getChars() const { return chars; }
    const std::vector<BitmapFontKerning>& getKerning() const { return kerning; }

    // Fills the glyph and kerning tables and the atlas regions from a "font.json" text; false (one
    // log line naming path) when the text is not a glyph table. Public so that a fuzz target can drive it.
    bool readGlyphTable(const platform::Bytes& text, const std::string& path);

    float charsDistance = 0.0f;
    float charsScale = 1.0f;
    float yOffset = 0.0f;

    misc::Event<BitmapFontLoader&> onBitmapFontLoaded;

private:
    // Every font load answers in the order asked; its address names their line of results.
    static inline const char FONTS_LINE = 0;
    platform::Routine run(std::string url);
    void finish(bool ok);

    platform::Host& activity;
    std::string url;
    bool loaded = false;
    std::shared_ptr<TexturesAtlas> texturesAtlas;
    std::vector<BitmapFontCharSettings> chars;
    std::vector<BitmapFontKerning> kerning;
    platform::Host::RoutineId routineId = 0;
    bool busy = false;
};

} // namespace com::velk::core::graphics
