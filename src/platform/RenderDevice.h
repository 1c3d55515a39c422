#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/PngImage.h"

namespace com::velk::platform {

// A decoded image on the device. Pixels are kept as RGBA, rows from the image's top.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // RGBA bytes of a rectangle (x, y from the image's top-left), row by row from the top;
    // parts outside the image read as transparent black.
    virtual std::vector<std::uint8_t> readPixels(int x, int y, int w, int h) const = 0;
};

// Positions are in the orthographic unit square: (0, 0) bottom-left of the screen, (1, 1) top-right.
struct TexVertex {
    float x, y;
    float u, v; // (px / width, -py / height): v is negative, addressing wraps (repeat)
    float r, g, b, a;
};

struct ColorVertex {
    float x, y;
    float r, g, b, a;
};

// State of one textured draw. Pass 0 draws the texture unchanged; pass 1 multiplies by the vertex
// colour and applies the mask. The mask is in screen pixels from the bottom-left corner:
// rectangle (left, bottom, width, height) or circle (centre x, centre y, radius, 0).
struct TexturedState {
    static constexpr int MASK_NONE = 0;
    static constexpr int MASK_RECT = 1;
    static constexpr int MASK_CIRCLE = 2;

    const Texture* texture = nullptr;
    int pass = 0;
    int maskType = MASK_NONE;
    float maskInfo[4] = {0, 0, 0, 0};

    bool sameBatch(const TexturedState& o) const {
        if (texture != o.texture || pass != o.pass || maskType != o.maskType) {
            return false;
        }
        if (maskType == MASK_NONE) {
            return true;
        }
        for (int i = 0; i < 4; ++i) {
            if (maskInfo[i] != o.maskInfo[i]) {
                return false;
            }
        }
        return true;
    }
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // A texture from PNG bytes; null (and one log line) when the bytes do not decode.
    virtual std::shared_ptr<Texture> createTexture(const std::uint8_t* png, std::size_t size) = 0;
    // A texture from pixels already decoded (on a worker); on the frame thread. Null (and one log
    // line) when the device cannot take it.
    virtual std::shared_ptr<Texture> uploadTexture(PngImage image) = 0;
    // The largest side a texture may have; pictures are checked against it before they are decoded.
    virtual int maxTextureSide() const = 0;

    // One frame: begin with the drawable size in pixels, draw, end (which flushes).
    virtual void beginFrame(int screenWidth, int screenHeight) = 0;
    virtual void clear(float r, float g, float b, float a) = 0;
    // Triangle lists: three vertices a triangle.
    virtual void drawTextured(const TexturedState& state, const TexVertex* vertices, std::size_t count) = 0;
    virtual void drawColorTriangles(const ColorVertex* vertices, std::size_t count) = 0;
    // Line list: two vertices a segment.
    virtual void drawColorLines(const ColorVertex* vertices, std::size_t count) = 0;
    virtual void endFrame() = 0;

    // Draw calls issued to the GPU (or that would be) since beginFrame.
    virtual int drawCallCount() const = 0;
    // Who draws what follows (a number the game gives its parts); only a recording device keeps it.
    virtual void setDrawOwner(int) {}
};

} // namespace com::velk::platform
