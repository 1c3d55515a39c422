// Atlas region tables, then the regions laid over a small decoded picture.
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesAtlasLoader.h"
#include "FuzzSupport.h"
#include "platform/PngImage.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace fz = com::velk::fuzz;
namespace gr = com::velk::core::graphics;
namespace pl = com::velk::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, on the first input, and reused: 8 by 4 pixels at 4 bytes each, 128 bytes of
    // 0xff, so opaque white. Only the region table varies between inputs.
    static const std::optional<pl::Bytes> picture = [] {
        std::vector<std::uint8_t> rgba(8 * 4 * 4, 0xff);
        return pl::PngImage::encode(8, 4, rgba.data());
    }();
    static pl::headless::RecordingRenderDevice device;
    // A new atlas for each input, while the device is shared, so regions read from one table can't
    // turn up under the next and a finding replays from its own bytes.
    gr::TexturesAtlas atlas("fuzz/atlas");
    if (!gr::TexturesAtlasLoader::readRegionTable(fz::toBytes(data, size), "fuzz/atlas.json", atlas)) {
        return 0;
    }
    if (!gr::TexturesAtlasLoader::attachImage(device, picture, "fuzz/atlas.png", "Cannot decode", atlas)) {
        return 0;
    }
    for (const auto& settings : atlas.getSettings()) {
        atlas.getTextureSettings(settings.textureName);
    }
    // A lookup with no name at all, which the loop above can't produce.
    atlas.getTextureSettings(std::nullopt);
    return 0;
}
