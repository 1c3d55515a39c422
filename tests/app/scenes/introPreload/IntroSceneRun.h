#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/ScenesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing {

// The scene holder on the headless platform with nothing else of the game: the common resources
// never load by themselves, so a test decides when (and whether) they are reported ready. Scenes
// built here hold no settings, ads or sounds, like the loading screen does at launch.
class IntroSceneRun : public platform::HostListener {
public:
    IntroSceneRun() : host(QM_DATA_DIR) {}
    ~IntroSceneRun() override {
        stop();
        quillmoor::GameManager::GAME_WIDTH = 800;
    }

    // Launches with the scene of that code.
    void start(int sceneCode) {
        firstScene = sceneCode;
        host.start(*this);
        started = true;
    }
    void stop() {
        if (started) {
            host.stop();
            started = false;
        }
    }
    void frames(int count = 1) { host.step(count); }

    void onLaunch() override {
        canvas = std::make_unique<core::graphics::GameCanvas>(host, 800, 640);
        resources = std::make_unique<quillmoor::managers::ResourcesManager>(&host);
        scenes = std::make_unique<quillmoor::scenes::ScenesManager>(resources.get(), &action);
        scenes->setScene(firstScene);
    }
    void onFrame() override { scenes->update(); }
    void onPostRender() override {
        canvas->beginDraw();
        quillmoor::GameManager::GAME_WIDTH = canvas->getCanvasWidth();
        scenes->redraw(*canvas);
        canvas->endDraw();
    }
    void onTeardown() override { scenes->destroy(); }

    platform::headless::HeadlessHost host;
    core::misc::GameAction action;
    std::unique_ptr<core::graphics::GameCanvas> canvas;
    std::unique_ptr<quillmoor::managers::ResourcesManager> resources;
    std::unique_ptr<quillmoor::scenes::ScenesManager> scenes;

private:
    int firstScene = 0;
    bool started = false;
};

// One drawn frame of a sprite, read back from the recording device, in canvas units.
struct SpriteQuad {
    core::misc::Vector2 topLeft, topRight, bottomRight, bottomLeft;

    core::misc::Vector2 centre() const {
        return {(topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f};
    }
    core::misc::Vector2 topCentre() const { return {(topLeft.x + topRight.x) * 0.5f, (topLeft.y + topRight.y) * 0.5f}; }
    core::misc::Vector2 bottomCentre() const {
        return {(bottomLeft.x + bottomRight.x) * 0.5f, (bottomLeft.y + bottomRight.y) * 0.5f};
    }
    float width() const { return std::hypot(topRight.x - topLeft.x, topRight.y - topLeft.y); }
    // Clockwise on the screen, of the top edge against the x axis.
    float angleDegrees() const {
        return std::atan2(topRight.y - topLeft.y, topRight.x - topLeft.x) * 180.0f / 3.1415927f;
    }
};

// Every draw of `frame` of `sprite` in the last frame drawn, in drawing order. The screen must be
// twice the canvas (the headless default, 1600 x 1280 for an 800 x 640 canvas), so that canvas units
// map onto the unit square without bars.
inline std::vector<SpriteQuad> quadsOf(const platform::headless::RecordingRenderDevice& device,
                                       const core::graphics::SimpleSprite& sprite, int frame) {
    std::vector<SpriteQuad> quads;
    const core::graphics::TextureSettings* settings = sprite.getFrameSettings(frame);
    if (settings == nullptr || !sprite.getTexturesAtlas()) {
        return quads;
    }
    const platform::Texture* texture = sprite.getTexturesAtlas()->getTexture().get();
    auto same = [](const platform::TexVertex& v, core::misc::Vector2 uv) {
        return std::fabs(v.u - uv.x) < 1e-6f && std::fabs(v.v - uv.y) < 1e-6f;
    };
    auto toCanvas = [](const platform::TexVertex& v) { return core::misc::Vector2{v.x * 800.0f, (1.0f - v.y) * 640.0f}; };
    for (const auto& draw : device.draws()) {
        using Kind = platform::headless::RecordingRenderDevice::Kind;
        const auto& v = draw.texVertices;
        // A quad: bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
        if (draw.kind != Kind::Textured || draw.state.texture != texture || v.size() != 6 ||
            !same(v[1], settings->uv[1]) || !same(v[4], settings->uv[3])) {
            continue;
        }
        quads.push_back({toCanvas(v[1]), toCanvas(v[2]), toCanvas(v[4]), toCanvas(v[0])});
    }
    return quads;
}

} // namespace com::velk::testing
