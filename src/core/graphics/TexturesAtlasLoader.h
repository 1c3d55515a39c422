#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {

// Reads one atlas ("Images/" + url + ".json" and ".png") in a routine on the host; reports on a
// later frame, exactly once per load, also when the load fails.
class TexturesAtlasLoader {
public:
    using TextureAtlasDataLoadedAction = misc::Event<TexturesAtlasLoader&>::Handler;

    explicit TexturesAtlasLoader(platform::Host& activity);
    ~TexturesAtlasLoader();
    TexturesAtlasLoader(const TexturesAtlasLoader&) = delete;
    TexturesAtlasLoader& operator=(const TexturesAtlasLoader&) = delete;

    // Starts reading url; a load still in flight is abandoned without a report.
    void load(const std::string& url);

    const std::string& getUrl() const { return url; }
    bool isLoaded() const { return loaded; }
    const std::shared_ptr<TexturesAtlas>& getTexturesAtlas() const { return texturesAtlas; }
    // Hands the atlas over, so the loader keeps no reference to an atlas nobody else wants.
    std::shared_ptr<TexturesAtlas> releaseTexturesAtlas() { return std::move(texturesAtlas); }

    misc::Event<TexturesAtlasLoader&> onTextureAtlasDataLoaded;

    // Fills atlas from the text of an atlas file; false (one log line naming path) when the text is
    // not an atlas table. Public so that a fuzz target can drive it.
    static bool readRegionTable(const platform::Bytes& text, const std::string& path, TexturesAtlas& atlas);
    // The same for a table already parsed (off the frame thread; discarded when it was not JSON).
    static bool readRegionTable(const nlohmann::ordered_json& json, const std::string& path, TexturesAtlas& atlas);
    // Parses JSON text without throwing: a discarded value when it is not JSON. Safe on any thread.
    static nlohmann::ordered_json parseJson(const platform::Bytes& text);
    // Gives atlas the picture read from pngPath (nothing when the read failed, the data folder has
    // logged it); false, and decodeFailure + pngPath logged, when the bytes are not a picture. Shared
    // with the glyph fonts, whose pictures are atlases too.
    static bool attachImage(platform::RenderDevice& device, const std::optional<platform::Bytes>& png,
                            const std::string& pngPath, const char* decodeFailure, TexturesAtlas& atlas);
    // The same for a picture decoded off the frame thread; the texture is uploaded here.
    static bool attachPicture(platform::RenderDevice& device, platform::DecodedPicture picture,
                              const std::string& pngPath, const char* decodeFailure, TexturesAtlas& atlas);

private:
    platform::Routine run(std::string url);
    void finish(bool ok);

    platform::Host& activity;
    std::string url;
    bool loaded = false;
    std::shared_ptr<TexturesAtlas> texturesAtlas;
    platform::Host::RoutineId routineId = 0;
    bool busy = false;
};

} // namespace com::velk::core::graphics
