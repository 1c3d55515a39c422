#include "platform/sdl/GlesTexture.h"

#include <GLES2/gl2.h>

#include "platform/sdl/GlesRenderDevice.h"

namespace com::velk::platform::sdl {

GlesTexture::GlesTexture(PngImage image, unsigned int glName, bool emulateRepeat, std::shared_ptr<Owner> owner)
    : image(std::move(image)), glName(glName), emulateRepeat(emulateRepeat), owner(std::move(owner)) {}

GlesTexture::~GlesTexture() {
    // Without the device the context is gone too, and the name with it.
    if (owner && owner->device != nullptr) {
        owner->device->releaseTexture(*this);
        GLuint n = glName;
        glDeleteTextures(1, &n);
    }
}

} // namespace com::velk::platform::sdl
