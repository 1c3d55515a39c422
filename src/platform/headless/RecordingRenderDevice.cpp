/*
 * Turns render calls into data that can be inspected: textures stay as pixels in memory, and draws
 * are copied into a per-frame list while a separate counter works out how many batches they would
 * form. beginFrame() resets the per-frame state, so it has to precede the frame's draws. Both ways
 * of making a texture end in track(), which notes its byte size.
 */
#include "platform/headless/RecordingRenderDevice.h"

#include "platform/Log.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessTexture.h"

#include <string>

namespace com::velk::platform::headless {

std::shared_ptr<Texture> RecordingRenderDevice::createTexture(const std::uint8_t* png, std::size_t size) {
    int width = 0;
    int height = 0;
    // The size is read ahead of decoding so that an oversized image gets its own message. If it
    // cannot be read, decode() below decides.
    if (PngImage::readSize(png, size, width, height) && (width > MAX_TEXTURE_SIZE || height > MAX_TEXTURE_SIZE)) {
        Log::line("Texture too large: " + std::to_string(width) + "x" + std::to_string(height) + " (at most " +
                  std::to_string(MAX_TEXTURE_SIZE) + ")");
        return nullptr;
    }
    auto image = PngImage::decode(png, size, MAX_TEXTURE_SIZE);
    if (!image) {
        Log::line("Cannot decode PNG image");
        return nullptr;
    }
    return track(std::move(*image));
}

std::shared_ptr<Texture> RecordingRenderDevice::uploadTexture(PngImage image) {
    // Uploads may have sides up to MAX_SIDE (16384), twice the limit for PNG data, and only they
    // add to the uploaded byte count.
    if (image.width <= 0 || image.height <= 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        Log::line("Cannot make a texture of " + std::to_string(image.width) + "x" + std::to_string(image.height));
        return nullptr;
    }
    uploaded += image.rgba.size();
    return track(std::move(image));
}

std::shared_ptr<Texture> RecordingRenderDevice::track(PngImage image) {
    const std::size_t bytes = image.rgba.size();
    auto texture = std::make_shared<HeadlessTexture>(std::move(image));
    // The list holds weak pointers, so it keeps no texture alive; dropping expired entries here
    // stops it growing with every texture ever made.
    std::erase_if(made, [](const auto& m) { return m.first.expired(); });
    made.emplace_back(texture, bytes);
    return texture;
}

std::size_t RecordingRenderDevice::liveTextureBytes() {
    std::erase_if(made, [](const auto& m) { return m.first.expired(); });
    std::size_t bytes = 0;
    for (const auto& m : made) {
        bytes += m.second;
    }
    return bytes;
}

void RecordingRenderDevice::beginFrame(int screenWidth, int screenHeight) {
    screenW = screenWidth;
    screenH = screenHeight;
    frameDraws.clear();
    clearCount = 0;
    drawOwner = NO_OWNER;
    batches = 0;
    // Makes the first draw of the frame open a batch, whatever the previous frame ended with.
    haveLast = false;
}

void RecordingRenderDevice::clear(float, float, float, float) {
    ++clearCount;
}

// Compares with the previous draw only: two matching textured draws, a line draw and the same
// textured draw again give 3 batches. Textured draws must pass a state, as it is dereferenced for
// them.
void RecordingRenderDevice::countBatch(Kind kind, const TexturedState* state) {
    // Same rule as the GLES2 device: one program and, for textures, one texture, pass and mask.
    bool merges = haveLast && kind == lastKind && (kind != Kind::Textured || state->sameBatch(lastState));
    if (!merges) {
        ++batches;
    }
    haveLast = true;
    lastKind = kind;
    if (state != nullptr) {
        lastState = *state;
    }
}

void RecordingRenderDevice::drawTextured(const TexturedState& state, const TexVertex* vertices, std::size_t count) {
    countBatch(Kind::Textured, &state);
    if (recording) {
        // Copies the vertices, so the caller may reuse its buffer. The batch is already counted,
        // so switching recording off leaves drawCallCount() unchanged.
        frameDraws.push_back({Kind::Textured, state, std::vector<TexVertex>(vertices, vertices + count), {}, drawOwner});
    }
}

void RecordingRenderDevice::drawColorTriangles(const ColorVertex* vertices, std::size_t count) {
    countBatch(Kind::ColorTriangles, nullptr);
    if (recording) {
        frameDraws.push_back({Kind::ColorTriangles, {}, {}, std::vector<ColorVertex>(vertices, vertices + count), drawOwner});
    }
}

void RecordingRenderDevice::drawColorLines(const ColorVertex* vertices, std::size_t count) {
    countBatch(Kind::ColorLines, nullptr);
    if (recording) {
        frameDraws.push_back({Kind::ColorLines, {}, {}, std::vector<ColorVertex>(vertices, vertices + count), drawOwner});
    }
}

void RecordingRenderDevice::endFrame() {}

} // namespace com::velk::platform::headless
