#pragma once

#include <memory>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/sdl/GlesTexture.h"

namespace com::velk::platform::sdl {

// The render device on OpenGL ES 2.0. Consecutive draws of one kind whose state agrees
// (TexturedState::sameBatch for textures) are merged into one draw call; a draw call is issued when
// the state changes, before a clear and at endFrame. Needs a current context for its whole life.
class GlesRenderDevice : public RenderDevice {
public:
    GlesRenderDevice();
    ~GlesRenderDevice() override;
    GlesRenderDevice(const GlesRenderDevice&) = delete;
    GlesRenderDevice& operator=(const GlesRenderDevice&) = delete;

    // False (after one log line) when the shaders did not build; drawing then does nothing.
    bool isReady() const { return ready; }

    std::shared_ptr<Texture> createTexture(const std::uint8_t* png, std::size_t size) override;
    std::shared_ptr<Texture> uploadTexture(PngImage image) override;
    int maxTextureSide() const override { return maxTextureSize; }
    void beginFrame(int screenWidth, int screenHeight) override;
    void clear(float r, float g, float b, float a) override;
    void drawTextured(const TexturedState& state, const TexVertex* vertices, std::size_t count) override;
    void drawColorTriangles(const ColorVertex* vertices, std::size_t count) override;
    void drawColorLines(const ColorVertex* vertices, std::size_t count) override;
    void endFrame() override;
    int drawCallCount() const override { return drawCalls; }

    // Off: every draw goes out on its own (the picture must not change).
    void setBatching(bool on) { batching = on; }
    // Whether the GPU repeats non-power-of-two textures (detected; settable to try the other path).
    // Applies to textures created afterwards.
    void setNpotRepeat(bool supported) { npotRepeat = supported; }
    bool hasNpotRepeat() const { return npotRepeat; }
    // The drawn picture as RGBA rows from the top (opaque), for screenshots and tests.
    std::vector<std::uint8_t> readFramebuffer(int width, int height);

    // A texture is going away: its pending draws go out first.
    void releaseTexture(const GlesTexture& texture);

private:
    enum class Kind { None, Textured, ColorTriangles, ColorLines };

    struct Program {
        unsigned int name = 0;
        int pass = -1;
        int maskType = -1;
        int maskInfo = -1;
        int emulateRepeat = -1;
        int sampler = -1;
    };

    bool buildPrograms();
    void startBatch(Kind kind, const TexturedState* state);
    void flush();
    // Program and texture changes are skipped when they would change nothing.
    void useProgram(unsigned int name);
    void forgetBindings();

    bool ready = false;
    bool batching = true;
    bool npotRepeat = false;
    int maxTextureSize = 0;
    Program textured; // pass 1: tint and mask
    Program plain;    // pass 0
    Program flat;
    unsigned int usedProgram = 0;
    unsigned int boundTexture = 0;
    unsigned int vertexBuffer = 0;
    int drawCalls = 0;

    Kind pending = Kind::None;
    TexturedState pendingState;
    std::vector<TexVertex> texVertices;
    std::vector<ColorVertex> colorVertices;
    std::shared_ptr<GlesTexture::Owner> owner;
};

} // namespace com::velk::platform::sdl
