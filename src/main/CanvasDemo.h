#pragma once

#include <memory>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/Material.h"
#include "core/graphics/TextureSettings.h"
#include "platform/Host.h"

namespace com::velk::main {

// A still frame through the game's canvas until the game itself is handed to the host: textured quads
// (plain, rotated, tinted, masked by a rectangle and a circle), lines, a circle and flat rectangles,
// so the window shows how the canvas sits on any window shape. Escape quits.
class CanvasDemo : public platform::HostListener {
public:
    static constexpr int TEXTURE_SIZE = 64;

    explicit CanvasDemo(platform::Host& host) : host(host) {}

    void onLaunch() override;
    void onFrame() override;
    void onPostRender() override;
    void onTeardown() override;

private:
    void drawScene();

    platform::Host& host;
    std::unique_ptr<core::graphics::GameCanvas> canvas;
    std::unique_ptr<core::graphics::Material> material;
    core::graphics::TextureSettings whole;
    core::graphics::TextureSettings corner;
};

} // namespace com::velk::main
