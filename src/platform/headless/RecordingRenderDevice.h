#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RenderDevice.h"

namespace com::velk::platform::headless {

// Keeps everything a frame drew, in order, so tests can read it back. Nothing is rasterised.
class RecordingRenderDevice : public RenderDevice {
public:
    enum class Kind { Textured, ColorTriangles, ColorLines };
    // The largest texture side it takes, as a small device would (the data pack's atlases are smaller).
    static constexpr int MAX_TEXTURE_SIZE = 8192;
    // The owner of draws before the frame's first setDrawOwner.
    static constexpr int NO_OWNER = std::numeric_limits<int>::min();

    // One draw call as the game issued it (before any batching).
    struct Draw {
        Kind kind;
        TexturedState state;                 // textured draws only
        std::vector<TexVertex> texVertices;  // textured draws
        std::vector<ColorVertex> colorVertices;
        int owner = NO_OWNER;                // the part of the game that drew it (setDrawOwner)
    };

    std::shared_ptr<Texture> createTexture(const std::uint8_t* png, std::size_t size) override;
    std::shared_ptr<Texture> uploadTexture(PngImage image) override;
    int maxTextureSide() const override { return MAX_SIDE; }
    static constexpr int MAX_SIDE = 16384;
    void beginFrame(int screenWidth, int screenHeight) override;
    void clear(float r, float g, float b, float a) override;
    void drawTextured(const TexturedState& state, const TexVertex* vertices, std::size_t count) override;
    void drawColorTriangles(const ColorVertex* vertices, std::size_t count) override;
    void drawColorLines(const ColorVertex* vertices, std::size_t count) override;
    void endFrame() override;
    int drawCallCount() const override { return batches; }
    void setDrawOwner(int owner) override { drawOwner = owner; }

    // The frame being drawn, or the last finished one.
    const std::vector<Draw>& draws() const { return frameDraws; }
    int clears() const { return clearCount; }
    int width() const { return screenW; }
    int height() const { return screenH; }
    // When off, draws are only counted (benchmarks).
    void setRecording(bool on) { recording = on; }
    // Pixel bytes handed to uploadTexture so far (what a GPU device would copy on the frame thread).
    std::size_t uploadedBytes() const { return uploaded; }
    // Pixel bytes of the textures someone still holds.
    std::size_t liveTextureBytes();

private:
    void countBatch(Kind kind, const TexturedState* state);

    std::vector<Draw> frameDraws;
    std::size_t uploaded = 0;
    std::shared_ptr<Texture> track(PngImage image);
    std::vector<std::pair<std::weak_ptr<Texture>, std::size_t>> made;
    int clearCount = 0;
    int drawOwner = NO_OWNER;
    int screenW = 0;
    int screenH = 0;
    bool recording = true;
    // What the batching device would merge: consecutive draws of one program and state.
    int batches = 0;
    bool haveLast = false;
    Kind lastKind = Kind::ColorLines;
    TexturedState lastState;
};

} // namespace com::velk::platform::headless
