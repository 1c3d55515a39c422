/*
 * Fits a virtual canvas onto whatever size the screen has and passes drawing calls on to the
 * RenderTextureDraw it owns. A frame runs beginDraw, drawing calls, endDraw: beginDraw works out
 * the canvas width, the scale and the margins, and endDraw paints bars over the top and bottom
 * margins before closing the frame. The drawable flag set by beginDraw gates the drawing calls,
 * while masks and the draw owner pass through regardless.
 */
#include "core/graphics/GameCanvas.h"

#include <algorithm>
#include <cstdint>

namespace com::velk::core::graphics {

// The device is taken from activity because host is declared after renderTextureDraw and so isn't
// bound yet at that point. The given width lasts only until the first beginDraw on a screen with
// pixels, which recomputes it.
GameCanvas::GameCanvas(platform::Host& activity, int canvasWidth, int canvasHeight)
    : canvasWidth(canvasWidth), canvasHeight(canvasHeight),
      renderTextureDraw(std::make_unique<RenderTextureDraw>(activity.renderDevice())), host(activity) {}

void GameCanvas::beginDraw() {
    int sw = host.services().screenWidth();
    int sh = host.services().screenHeight();
    // A minimised window reports no pixels: nothing to map onto, so the frame is skipped and
    // the last frame's sizes stay.
    if (sw <= 0 || sh <= 0) {
        drawable = false;
        return;
    }
    drawable = true;
    // Width that gives the canvas the screen's proportions; 64 bits keep the product from
    // overflowing. A 1920 by 1080 screen gives 1137, and a 600 by 800 one gives 480, which the
    // minimum then raises to 800.
    std::int64_t scaled = static_cast<std::int64_t>(sw) * BASE_CANVAS_HEIGHT / sh;
    canvasWidth = static_cast<int>(std::max<std::int64_t>(MIN_CANVAS_WIDTH, scaled));
    float screenW = static_cast<float>(sw);
    float screenH = static_cast<float>(sh);
    // Canvas units per pixel; the larger quotient wins so that the whole canvas fits. For a 640
    // high canvas at 600 by 800 that is 800 / 600 = 1.333 rather than 640 / 800, the screen is
    // 1066 units high and canvasY becomes 213.
    float ratio = std::max(static_cast<float>(canvasWidth) / screenW, static_cast<float>(canvasHeight) / screenH);
    canvasY = static_cast<int>((ratio * screenH - static_cast<float>(canvasHeight)) * 0.5f);
    int canvasX = static_cast<int>((ratio * screenW - static_cast<float>(canvasWidth)) * 0.5f);
    renderTextureDraw->beginDraw(nullptr, canvasX, canvasY, static_cast<int>(ratio * screenW),
                                 static_cast<int>(ratio * screenH), ratio, misc::Color::black());
}

void GameCanvas::endDraw() {
    if (!drawable) {
        return;
    }
    // The bars go last to cover whatever was drawn past the canvas's top or bottom edge, and
    // before endDraw, after which rectangles are ignored.
    if (canvasY > 0) {
        float width = static_cast<float>(canvasWidth);
        float bar = static_cast<float>(canvasY);
        renderTextureDraw->drawColorRectangle(misc::Color::black(), {0.0f, -bar}, {width, bar});
        renderTextureDraw->drawColorRectangle(misc::Color::black(), {0.0f, static_cast<float>(canvasHeight)},
                                              {width, bar});
    }
    renderTextureDraw->endDraw();
}

void GameCanvas::drawTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                             float rotationAngle, misc::Vector2 scale, misc::Vector2 pivotPoint, misc::Color color) {
    if (drawable) {
        renderTextureDraw->drawTexture(material, textureSettings, position, rotationAngle, scale, pivotPoint, color);
    }
}

void GameCanvas::drawPolyTexture(Material& material, const TextureSettings& textureSettings, misc::Vector2 position,
                                 std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv,
                                 misc::Color color) {
    if (drawable) {
        renderTextureDraw->drawPolyTexture(material, textureSettings, position, vertices, uv, color);
    }
}

void GameCanvas::drawColorRectangle(misc::Color color, misc::Vector2 position, misc::Vector2 size) {
    if (drawable) {
        renderTextureDraw->drawColorRectangle(color, position, size);
    }
}

void GameCanvas::drawColorLine(misc::Color color, std::span<const misc::Vector2> points) {
    if (drawable) {
        renderTextureDraw->drawColorLine(color, points);
    }
}

void GameCanvas::drawColorTriangle(misc::Color color, std::span<const misc::Vector2> points) {
    if (drawable) {
        renderTextureDraw->drawColorTriangle(color, points);
    }
}

void GameCanvas::drawColorShape(misc::Color color, std::span<const misc::Vector2> points,
                                const std::vector<std::vector<int>>& triangleIndexes) {
    if (drawable) {
        renderTextureDraw->drawColorShape(color, points, triangleIndexes);
    }
}

void GameCanvas::drawColorCircle(misc::Color color, misc::Vector2 position, float radius) {
    if (drawable) {
        renderTextureDraw->drawColorCircle(color, position, radius);
    }
}

// The mask is state, not drawing: it is kept even in a skipped frame, as callers clear it themselves.
void GameCanvas::setRectMask(float x, float y, float width, float height) {
    renderTextureDraw->setRectMask(x, y, width, height);
}

void GameCanvas::setCircleMask(float x, float y, float radius) {
    renderTextureDraw->setCircleMask(x, y, radius);
}

void GameCanvas::clearMask() {
    renderTextureDraw->clearMask();
}

// Goes straight to the device, so it is passed on in skipped frames too.
void GameCanvas::setDrawOwner(int owner) {
    host.renderDevice().setDrawOwner(owner);
}

} // namespace com::velk::core::graphics
