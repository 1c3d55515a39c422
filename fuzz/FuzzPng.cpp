// PNG bytes through our own steps around the decoder: the header's size read before decoding, the
// headless device's size cap, the atlas step that lays regions over the picture, and the pixel reads
// the hit maps make. A decoded picture must be as large as its header says.
#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesAtlasLoader.h"
#include "platform/PngImage.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace fz = com::velk::fuzz;
namespace gr = com::velk::core::graphics;
namespace pl = com::velk::platform;

namespace {
// Well within the fuzzer's memory limit; the device's own cap is tried on the header alone.
constexpr int MAX_DECODED_SIDE = 2048;
const char* const REGIONS =
    R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": 2, "h": 2}},
                   "b": {"frame": {"x": 1, "y": 1, "w": 40, "h": 3}, "rotated": true},
                   "c": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1}}}})";
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pl::headless::RecordingRenderDevice device;
    int claimedWidth = 0;
    int claimedHeight = 0;
    const bool sized = pl::PngImage::readSize(data, size, claimedWidth, claimedHeight);
    if (sized && (claimedWidth <= 0 || claimedHeight <= 0)) {
        std::abort();
    }
    auto image = pl::PngImage::decode(data, size, MAX_DECODED_SIDE);
    if (image) {
        if (!sized || image->width != claimedWidth || image->height != claimedHeight ||
            image->rgba.size() != static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4) {
            std::abort();
        }
        image->readRect(-1, -1, 3, 3);
        image->readRect(image->width - 1, image->height - 1, 4, 2);
    }
    if (sized && (claimedWidth > MAX_DECODED_SIDE || claimedHeight > MAX_DECODED_SIDE)) {
        // Refused on the header alone: never decoded, whatever the device's cap.
        if (claimedWidth > pl::headless::RecordingRenderDevice::MAX_TEXTURE_SIZE ||
            claimedHeight > pl::headless::RecordingRenderDevice::MAX_TEXTURE_SIZE) {
            if (device.createTexture(data, size) != nullptr) {
                std::abort();
            }
        }
        return 0;
    }
    // The atlas step with the picture as an atlas's image.
    auto shared = std::make_shared<gr::TexturesAtlas>("fuzz/atlas");
    const std::string regions(REGIONS);
    if (!gr::TexturesAtlasLoader::readRegionTable(pl::Bytes(regions.begin(), regions.end()), "fuzz/atlas.json", *shared)) {
        std::abort();
    }
    const std::optional<pl::Bytes> png = fz::toBytes(data, size);
    if (!gr::TexturesAtlasLoader::attachImage(device, png, "fuzz/atlas.png", "Cannot decode", *shared)) {
        return 0;
    }
    for (const char* name : {"a", "b", "c", "missing"}) {
        gr::SimpleSprite sprite(shared, name, 1, 1);
        sprite.getWidth();
    }
    if (const auto texture = shared->getTexture()) {
        texture->readPixels(0, 0, 2, 2);
        texture->readPixels(texture->width() - 1, -1, 3, 3);
    }
    return 0;
}
