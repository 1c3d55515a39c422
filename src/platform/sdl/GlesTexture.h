#pragma once

#include <memory>

#include "platform/PngImage.h"
#include "platform/RenderDevice.h"

namespace com::velk::platform::sdl {

class GlesRenderDevice;

// A texture on the GPU, with its RGBA pixels kept for readPixels.
class GlesTexture : public Texture {
public:
    // The device's side of the link: cleared when the device goes away first.
    struct Owner {
        GlesRenderDevice* device = nullptr;
    };

    GlesTexture(PngImage image, unsigned int glName, bool emulateRepeat, std::shared_ptr<Owner> owner);
    ~GlesTexture() override;
    GlesTexture(const GlesTexture&) = delete;
    GlesTexture& operator=(const GlesTexture&) = delete;

    int width() const override { return image.width; }
    int height() const override { return image.height; }
    std::vector<std::uint8_t> readPixels(int x, int y, int w, int h) const override {
        return image.readRect(x, y, w, h);
    }

    unsigned int name() const { return glName; }
    // True when the GPU cannot repeat this texture (non-power-of-two without driver support): the
    // shader then wraps the coordinates itself.
    bool emulatesRepeat() const { return emulateRepeat; }

private:
    PngImage image;
    unsigned int glName;
    bool emulateRepeat;
    std::shared_ptr<Owner> owner;
};

} // namespace com::velk::platform::sdl
