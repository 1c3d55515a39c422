#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/graphics/TexturesAtlas.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessTexture.h"

namespace com::velk::testing {

// An atlas holding one hit-map region: a picture of regionWidth x regionHeight pixels whose alpha is
// alphaAt(col, row) (0..255, row 0 the picture's top), placed at (left, top) in a larger texture whose
// pixels around the region are all opaque, so a read of the wrong rectangle shows.
inline std::shared_ptr<core::graphics::TexturesAtlas> makeHitMapAtlas(
    const std::string& regionName, int regionWidth, int regionHeight, const std::function<int(int, int)>& alphaAt,
    int left = 3, int top = 2) {
    platform::PngImage image;
    image.width = regionWidth + left + 4;
    image.height = regionHeight + top + 3;
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 255);
    for (int row = 0; row < regionHeight; ++row) {
        for (int col = 0; col < regionWidth; ++col) {
            const std::size_t at =
                (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(image.width) + left + col) * 4;
            image.rgba[at + 3] = static_cast<std::uint8_t>(alphaAt(col, row));
        }
    }
    auto atlas = std::make_shared<core::graphics::TexturesAtlas>("test/physics");
    atlas->addTextureSettings(regionName, left, top, regionWidth, regionHeight);
    atlas->setTextureAtlas(std::make_shared<platform::headless::HeadlessTexture>(std::move(image)));
    return atlas;
}

} // namespace com::velk::testing
