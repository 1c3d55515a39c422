#pragma once

#include <span>
#include <vector>

#include "core/graphics/Material.h"
#include "core/graphics/TextureSettings.h"
#include "core/misc/Types.h"
#include "platform/RenderDevice.h"

namespace com::velk::core::graphics {

// Immediate-mode drawer: turns canvas units into the device's unit square and issues each call's
// triangles and lines at once, in call order.
class RenderTextureDraw {
public:
    static constexpr int MASK_TYPE_NONE = 0;
    static constexpr int MASK_TYPE_RECT = 1;
    static constexpr int MASK_TYPE_CIRCLE = 2;

    explicit RenderTextureDraw(platform::RenderDevice& device);

    // target: no off-screen targets are used by the game; the parameter is kept for the call's shape.
    void beginDraw(const void* target, int canvasX, int canvasY, int canvasWidth, int canvasHeight, float ratio,
                   misc::Color clearColor);
    void endDraw();

    void drawTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                     float rotationAngle, misc::Vector2 scale, misc::Vector2 pivotPoint, misc::Color color);
    void drawPolyTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                         std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv,
                         misc::Color color);

    void drawColorRectangle(misc::Color color, misc::Vector2 position, misc::Vector2 size);
    void drawColorLine(misc::Color color, std::span<const misc::Vector2> points);
    void drawColorTriangle(misc::Color color, std::span<const misc::Vector2> points);
    void drawColorShape(misc::Color color, std::span<const misc::Vector2> points,
                        const std::vector<std::vector<int>>& triangleIndexes);
    void drawColorCircle(misc::Color color, misc::Vector2 position, float radius);

    void setRectMask(float x, float y, float width, float height);
    void setCircleMask(float x, float y, float radius);
    void clearMask();

    // The frame's values (screen size in canvas units, canvas origin, units per pixel).
    int getCanvasWidth() const { return canvasWidth; }
    int getCanvasHeight() const { return canvasHeight; }
    int getCanvasX() const { return canvasX; }
    int getCanvasY() const { return canvasY; }
    float getRatio() const { return ratio; }
    int getMaskType() const { return maskType; }
    const float* getMaskInfo() const { return maskInfo; }
    // Between beginDraw (with a non-empty screen) and endDraw; drawing calls outside do nothing.
    bool isDrawing() const { return drawing; }

private:
    misc::Vector2 toUnitSquare(float x, float y) const;
    // Sets the material's properties for one textured draw and returns the device state.
    platform::TexturedState prepareTextured(Material& material, misc::Color color);
    void pushTex(float x, float y, misc::Vector2 uv, misc::Color tint);
    void pushColor(float x, float y, misc::Color color);

    int canvasWidth = 0;
    int canvasHeight = 0;
    int canvasX = 0;
    int canvasY = 0;
    float ratio = 1.0f;
    int maskType = MASK_TYPE_NONE;
    float maskInfo[4] = {0, 0, 0, 0};
    bool drawing = false;
    platform::RenderDevice& device;
    // Reused scratch space, so drawing allocates nothing per call once warmed up.
    std::vector<platform::ColorVertex> colorScratch;
    std::vector<platform::TexVertex> texScratch;
};

} // namespace com::velk::core::graphics
