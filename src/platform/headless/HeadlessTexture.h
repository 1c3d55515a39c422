/*
 * Presents an already decoded image as a texture, so size and pixel queries are answered from
 * memory.
 */
#pragma once

#include "platform/PngImage.h"
#include "platform/RenderDevice.h"

namespace com::velk::platform::headless {

// A texture kept in memory only.
class HeadlessTexture : public Texture {
public:
    explicit HeadlessTexture(PngImage image) : image(std::move(image)) {}
    int width() const override { return image.width; }
    int height() const override { return image.height; }
    std::vector<std::uint8_t> readPixels(int x, int y, int w, int h) const override {
        // The rectangle goes on unchanged; no bounds are checked at this level.
        return image.readRect(x, y, w, h);
    }

private:
    PngImage image;
};

} // namespace com::velk::platform::headless
