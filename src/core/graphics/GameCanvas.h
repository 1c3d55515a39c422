#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/graphics/Material.h"
#include "core/graphics/RenderTextureDraw.h"
#include "core/graphics/TextureSettings.h"
#include "core/misc/Types.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {

// The virtual canvas: 640 units high, at least 800 wide, centred on the screen, with black bars
// above and below on screens narrower than 800:640. All drawing goes through it, in canvas units.
class GameCanvas {
public:
    // The canvas never gets narrower than this; wider screens widen it.
    static constexpr int MIN_CANVAS_WIDTH = 800;
    static constexpr int BASE_CANVAS_HEIGHT = 640;

    // activity: the host; its render device and screen size are used every frame.
    GameCanvas(platform::Host& activity, int canvasWidth, int canvasHeight);

    void beginDraw();
    void endDraw();
    // False when the screen has no pixels (minimised): beginDraw then skipped the frame's set-up and
    // callers must not draw.
    bool isDrawable() const { return drawable; }

    int getCanvasWidth() const { return canvasWidth; }
    void setCanvasWidth(int w) { canvasWidth = w; }
    int getCanvasHeight() const { return canvasHeight; }
    void setCanvasHeight(int h) { canvasHeight = h; }
    int getCanvasY() const { return canvasY; }
    RenderTextureDraw& getRenderTextureDraw() { return *renderTextureDraw; }

    void drawTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                     float rotationAngle, misc::Vector2 scale = {1.0f, 1.0f}, misc::Vector2 pivotPoint = {0.0f, 0.0f},
                     misc::Color color = misc::Color::white());
    void drawPolyTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                         std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv,
                         misc::Color color = misc::Color::white());

    void drawColorRectangle(misc::Color color, misc::Vector2 position, misc::Vector2 size);
    void drawColorLine(misc::Color color, std::span<const misc::Vector2> points);
    void drawColorTriangle(misc::Color color, std::span<const misc::Vector2> points);
    void drawColorShape(misc::Color color, std::span<const misc::Vector2> points,
                        const std::vector<std::vector<int>>& triangleIndexes);
    void drawColorCircle(misc::Color color, misc::Vector2 position, float radius);

    void setRectMask(float x, float y, float width, float height);
    void setCircleMask(float x, float y, float radius);
    void clearMask();

    // Names the part of the game whose drawing follows, for a device that records who drew what.
    void setDrawOwner(int owner);

private:
    int canvasWidth;
    int canvasHeight;
    std::unique_ptr<RenderTextureDraw> renderTextureDraw;
    int canvasY = 0;
    platform::Host& host;
    bool drawable = false;
};

} // namespace com::velk::core::graphics
