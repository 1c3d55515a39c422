#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing::widgets {

using core::graphics::SimpleSprite;
using core::misc::Vector2;
using Draw = platform::headless::RecordingRenderDevice::Draw;

// What one textured draw covered on the canvas, and which picture it came from.
struct Quad {
    float left = 0, top = 0, right = 0, bottom = 0;
    // Left and top edges of the texture rectangle it sampled, in texture pixels.
    int texX = 0, texY = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Vector2 centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
};

// A headless host on an 800 x 640 screen (one canvas unit is one pixel) with an atlas of a few
// pictures for the widgets, and a way to read back where a frame drew them.
class WidgetsFixture : public ::testing::Test {
public:
    static constexpr int SCREEN_W = 800;
    static constexpr int SCREEN_H = 640;
    static constexpr int ATLAS_W = 512;
    static constexpr int ATLAS_H = 256;

    WidgetsFixture() {
        host.app.width = SCREEN_W;
        host.app.height = SCREEN_H;
        host.start(listener);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(ATLAS_W) * ATLAS_H * 4, 255);
        auto png = platform::PngImage::encode(ATLAS_W, ATLAS_H, rgba.data()).value();
        atlas = std::make_shared<core::graphics::TexturesAtlas>("widgets");
        // A 40 x 50 key, a door leaf of two 100 x 160 frames (shut, open side), a lock of two
        // 30 x 40 frames (shut, open), a rope segment 20 x 6, a plug 10 x 10 and four 16 x 16 bubbles.
        atlas->addTextureSettings("key", 0, 0, 40, 50);
        atlas->addTextureSettings("door", 40, 0, 200, 160);
        atlas->addTextureSettings("lock", 240, 0, 60, 40);
        atlas->addTextureSettings("rope", 300, 0, 20, 6);
        atlas->addTextureSettings("plug", 320, 0, 10, 10);
        atlas->addTextureSettings("bubble", 340, 0, 64, 16);
        atlas->addTextureSettings("fly", 0, 160, 60, 20);
        atlas->setTextureAtlas(host.device.createTexture(png.data(), png.size()));
        keySprite = std::make_unique<SimpleSprite>(atlas, "key", 1, 1);
        doorSprite = std::make_unique<SimpleSprite>(atlas, "door", 2, 1);
        lockSprite = std::make_unique<SimpleSprite>(atlas, "lock", 2, 1);
        ropeSprite = std::make_unique<SimpleSprite>(atlas, "rope", 1, 1);
        plugSprite = std::make_unique<SimpleSprite>(atlas, "plug", 1, 1);
        bubbleSprite = std::make_unique<SimpleSprite>(atlas, "bubble", 4, 1);
        flySprite = std::make_unique<SimpleSprite>(atlas, "fly", 3, 1);
    }
    ~WidgetsFixture() override { host.stop(); }

    // Draws one frame with draw(canvas) and returns the textured quads it drew, in order.
    std::vector<Quad> drawFrame(const std::function<void(core::graphics::GameCanvas&)>& draw) {
        host.device.beginFrame(SCREEN_W, SCREEN_H);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        host.device.endFrame();
        return quadsOf(host.device.draws());
    }

    // Texture positions are read against an atlas of atlasW x atlasH pixels.
    static std::vector<Quad> quadsOf(const std::vector<Draw>& draws, int atlasW = ATLAS_W, int atlasH = ATLAS_H) {
        std::vector<Quad> quads;
        for (const Draw& d : draws) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            Quad q{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
            float u = std::numeric_limits<float>::max();
            float v = std::numeric_limits<float>::lowest();
            for (const auto& vx : d.texVertices) {
                const float x = vx.x * static_cast<float>(SCREEN_W);
                const float y = (1.0f - vx.y) * static_cast<float>(SCREEN_H);
                q.left = std::min(q.left, x);
                q.right = std::max(q.right, x);
                q.top = std::min(q.top, y);
                q.bottom = std::max(q.bottom, y);
                u = std::min(u, vx.u);
                v = std::max(v, vx.v);
            }
            q.texX = static_cast<int>(std::lround(u * static_cast<float>(atlasW)));
            q.texY = static_cast<int>(std::lround(-v * static_cast<float>(atlasH)));
            quads.push_back(q);
        }
        return quads;
    }

    // The frame of the sprite whose rectangle starts where the quad sampled; -1 when none does.
    static int frameOf(const Quad& q, const SimpleSprite& sprite) {
        for (int i = 0; i < sprite.getTotalFrames(); ++i) {
            const auto* f = sprite.getFrameSettings(i);
            if (f->x == q.texX && f->y == q.texY) {
                return i;
            }
        }
        return -1;
    }

    struct IdleListener : platform::HostListener {
        void onLaunch() override {}
        void onFrame() override {}
        void onPostRender() override {}
        void onTeardown() override {}
    };

    IdleListener listener;
    platform::headless::HeadlessHost host;
    core::graphics::GameCanvas canvas{host, SCREEN_W, SCREEN_H};
    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
    std::unique_ptr<SimpleSprite> keySprite, doorSprite, lockSprite, ropeSprite, plugSprite, bubbleSprite, flySprite;
};

} // namespace com::velk::testing::widgets
