#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <memory>
#include <string>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing {

// Steps frames until done() holds. Jobs on worker threads need real time, not frames, so the bound
// is in seconds; false when it never held.
template <typename F>
bool stepUntilDone(platform::headless::HeadlessHost& host, F done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        host.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A headless host on an 800 x 640 screen, so one canvas unit is one pixel, with helpers to lay
// atlas files into its data folder and to read back what a frame drew.
class AtlasTestHost {
public:
    static constexpr int SCREEN_W = 800;
    static constexpr int SCREEN_H = 640;

    AtlasTestHost() {
        host.app.width = SCREEN_W;
        host.app.height = SCREEN_H;
        host.start(listener);
    }
    ~AtlasTestHost() { host.stop(); }

    // A w x h PNG whose pixel (x, y) is (x, y, 0, 255) modulo 256.
    static platform::Bytes png(int w, int h) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = 0;
                p[3] = 255;
            }
        }
        auto bytes = platform::PngImage::encode(w, h, rgba.data());
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or(platform::Bytes{});
    }

    void putAtlas(const std::string& url, const std::string& json, int w, int h) {
        host.data.put("Images/" + url + ".json", json);
        host.data.put("Images/" + url + ".png", png(w, h));
    }

    // An atlas with a w x h texture and no regions but the whole one, made without the loader.
    std::shared_ptr<core::graphics::TexturesAtlas> makeAtlas(const std::string& url, int w, int h) {
        auto atlas = std::make_shared<core::graphics::TexturesAtlas>(url);
        platform::Bytes bytes = png(w, h);
        atlas->setTextureAtlas(host.device.createTexture(bytes.data(), bytes.size()));
        return atlas;
    }

    // Steps frames until done() holds, at most limit frames; false when it never did.
    template <typename F>
    bool stepUntil(F done, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            host.step();
        }
        return done();
    }

    // Draws one frame with draw(canvas) and returns what reached the device.
    template <typename F>
    const std::vector<platform::headless::RecordingRenderDevice::Draw>& drawFrame(F draw) {
        host.device.beginFrame(SCREEN_W, SCREEN_H);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        host.device.endFrame();
        return host.device.draws();
    }

    // A recorded vertex back in canvas units.
    static core::misc::Vector2 toCanvas(const platform::TexVertex& v) {
        return {v.x * static_cast<float>(SCREEN_W), (1.0f - v.y) * static_cast<float>(SCREEN_H)};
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
};

} // namespace com::velk::testing
