/*
 * Turns an atlas url into a filled TexturesAtlas, or into none when a step fails. The load runs as
 * one coroutine: it reads and parses the region table, fills the atlas, then reads and decodes the
 * picture and uploads it as the texture. The table has to come first, because setting the texture
 * computes the coordinates of the regions already present. Whichever way the coroutine ends, it
 * leaves through finish, which settles the state and raises the event. The static helpers keep no
 * loader state, so they work without a load.
 */
#include "core/graphics/TexturesAtlasLoader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace com::velk::core::graphics {

namespace {

// A JSON integer that fits an int.
bool readInt(const nlohmann::ordered_json& v, int& out) {
    // The library counts unsigned values as integers too, so they are tested first; read as
    // signed, a huge one could wrap into range. 3000000000 is refused here, -5 passes through the
    // signed branch below, and 12.0 is a float and refused.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }
    return false;
}

} // namespace

TexturesAtlasLoader::TexturesAtlasLoader(platform::Host& activity) : activity(activity) {}

// The routine uses this object after each suspension, so it must not outlive the loader.
TexturesAtlasLoader::~TexturesAtlasLoader() {
    if (busy) {
        activity.stopRoutine(routineId);
    }
}

void TexturesAtlasLoader::load(const std::string& newUrl) {
    // The old routine has to stop before the members change: it works through texturesAtlas and
    // would otherwise fill and report the new atlas with the old data.
    if (busy) {
        activity.stopRoutine(routineId);
        busy = false;
    }
    url = newUrl;
    loaded = false;
    texturesAtlas = std::make_shared<TexturesAtlas>(url);
    // Raised before the routine starts, so that nothing here can overwrite the false written by
    // finish.
    busy = true;
    routineId = activity.startRoutine(run(url));
}

nlohmann::ordered_json TexturesAtlasLoader::parseJson(const platform::Bytes& text) {
    return nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
}

bool TexturesAtlasLoader::readRegionTable(const platform::Bytes& text, const std::string& path, TexturesAtlas& atlas) {
    return readRegionTable(parseJson(text), path, atlas);
}

// Regions are added as they are read, so a false result can leave the atlas partly filled; run
// then drops it through finish. An empty "frames" object is accepted.
bool TexturesAtlasLoader::readRegionTable(const nlohmann::ordered_json& json, const std::string& path,
                                          TexturesAtlas& atlas) {
    if (json.is_discarded() || !json.is_object()) {
        platform::Log::line("Cannot read texture atlas table: " + path);
        return false;
    }
    auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_object()) {
        platform::Log::line("Texture atlas table without \"frames\": " + path);
        return false;
    }
    for (const auto& [name, region] : frames->items()) {
        const nlohmann::ordered_json* frame = nullptr;
        if (region.is_object()) {
            auto f = region.find("frame");
            if (f != region.end() && f->is_object()) {
                frame = &*f;
            }
        }
        int values[4] = {0, 0, 0, 0};
        bool ok = frame != nullptr;
        const char* keys[4] = {"x", "y", "w", "h"};
        // Stops at the first key that is absent or not an int. A frame with x, y and w but no h
        // fails at i = 3, and that one region refuses the whole table.
        for (int i = 0; ok && i < 4; ++i) {
            auto v = frame->find(keys[i]);
            ok = v != frame->end() && readInt(*v, values[i]);
        }
        if (!ok) {
            platform::Log::line("Incorrect texture atlas region \"" + name + "\": " + path);
            return false;
        }
        atlas.addTextureSettings(name, values[0], values[1], values[2], values[3]);
    }
    return true;
}

// The url is taken by value, so the coroutine owns its copy across the suspensions.
platform::Routine TexturesAtlasLoader::run(std::string loadUrl) {
    const std::string jsonPath = "Images/" + loadUrl + ".json";
    std::optional<platform::Bytes> text = co_await activity.readFile(jsonPath);
    // A missing file has already been logged with its path by the data folder.
    if (!text) {
        finish(false);
        co_return;
    }
    // The awaitables are named: temporaries inside a co_await expression are not safe on every compiler.
    // The provider puts its answers in order, so each atlas goes its own way (its own line).
    auto parsing =
        activity.offFrame<nlohmann::ordered_json>(this, [bytes = std::move(*text)] { return parseJson(bytes); });
    const nlohmann::ordered_json table = co_await parsing;
    // A bad table ends the load here, before the picture is read.
    if (!readRegionTable(table, jsonPath, *texturesAtlas)) {
        finish(false);
        co_return;
    }
    const std::string pngPath = "Images/" + loadUrl + ".png";
    std::optional<platform::Bytes> png = co_await activity.readFile(pngPath);
    if (!png) {
        finish(false);
        co_return;
    }
    auto decoding = activity.decodePicture(this, std::move(*png));
    platform::DecodedPicture picture = co_await decoding;
    finish(attachPicture(activity.renderDevice(), std::move(picture), pngPath, "Cannot decode texture atlas image: ",
                         *texturesAtlas));
}

// The variant without a routine: the picture is decoded and uploaded before the call returns.
bool TexturesAtlasLoader::attachImage(platform::RenderDevice& device, const std::optional<platform::Bytes>& png,
                                      const std::string& pngPath, const char* decodeFailure, TexturesAtlas& atlas) {
    if (!png) {
        return false;
    }
    return attachPicture(device, platform::Host::decodePictureNow(*png, device.maxTextureSide()), pngPath,
                         decodeFailure, atlas);
}

// A picture without pixels logs two lines, its own failure and then the path; a failed upload logs
// only the second. The atlas is touched only on success.
bool TexturesAtlasLoader::attachPicture(platform::RenderDevice& device, platform::DecodedPicture picture,
                                        const std::string& pngPath, const char* decodeFailure, TexturesAtlas& atlas) {
    std::shared_ptr<platform::Texture> texture;
    if (picture.pixels) {
        texture = device.uploadTexture(std::move(*picture.pixels));
    } else {
        platform::Log::line(picture.failure);
    }
    if (!texture) {
        platform::Log::line(decodeFailure + pngPath);
        return false;
    }
    atlas.setTextureAtlas(std::move(texture));
    return true;
}

// The state is settled before the event, so handlers see the result. With busy already false, a
// handler that calls load does not stop the very routine it is being called from. After a failure
// getTexturesAtlas gives null.
void TexturesAtlasLoader::finish(bool ok) {
    loaded = ok;
    busy = false;
    if (!ok) {
        texturesAtlas.reset();
    }
    // Last statement of the routine: a handler may start the next load on this loader.
    onTextureAtlasDataLoaded(*this);
}

} // namespace com::velk::core::graphics
