#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/RecordingRenderDevice.h"

namespace com::velk::testing {

// What a player sees at one point of the frame last drawn: the topmost draw whose pixel there is not
// see-through, who drew it (the device's draw owner) and which picture of the data pack it shows.
// Pixels are sampled as the GL device would (nearest texel, the vertex colour and mask of pass 1).
class TapSight {
public:
    // A pixel at least this opaque hides what is behind it.
    static constexpr float OPAQUE = 0.5f;

    struct Seen {
        bool found = false;
        int owner = platform::headless::RecordingRenderDevice::NO_OWNER;
        // "atlas/region" of a texture of the data pack, "colour" for a plain colour draw, "texture" for
        // any other texture (text drawn into a texture, say).
        std::string picture;
        float alpha = 0.0f;
    };

    // dataDir: the data pack whose atlases (Images/*.png and their region tables) name the pictures.
    explicit TapSight(std::string dataDir);

    // The topmost opaque pixel at screen pixel (px, py), y from the top; draws whose owner `ignore`
    // accepts are looked through.
    Seen at(const platform::headless::RecordingRenderDevice& device, float px, float py,
            const std::function<bool(int owner)>& ignore = {}) const;
    // What one draw of the device's frame shows at screen pixel (px, py); not found where it is
    // see-through there or does not reach.
    Seen sample(const platform::headless::RecordingRenderDevice& device,
                const platform::headless::RecordingRenderDevice::Draw& draw, float px, float py) const;
    // A draw's extent in screen pixels, y from the top.
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box extent(const platform::headless::RecordingRenderDevice& device,
                      const platform::headless::RecordingRenderDevice::Draw& draw);
    // The picture a textured draw shows at its middle ("" for a colour draw).
    std::string pictureOf(const platform::headless::RecordingRenderDevice::Draw& draw) const;
    // Every draw opaque at screen pixel (px, py), the topmost first: what covers what.
    std::vector<Seen> all(const platform::headless::RecordingRenderDevice& device, float px, float py) const;

private:
    struct Region {
        std::string name;
        int x, y, w, h;
    };
    struct Atlas {
        std::string url;
        int width = 0;
        int height = 0;
        std::vector<Region> regions;
    };
    std::string pictureOf(const platform::Texture& texture, int tx, int ty) const;
    const Atlas* atlasOf(const platform::Texture& texture) const;
    void loadAtlases() const;

    std::string dataDir;
    mutable bool loaded = false;
    // Pixel hash -> atlas, and what each texture seen so far turned out to be.
    mutable std::map<std::size_t, Atlas> atlases;
    mutable std::map<const platform::Texture*, std::pair<std::size_t, const Atlas*>> known;
};

} // namespace com::velk::testing
