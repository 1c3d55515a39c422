/*
 * Draws a fixed test scene on a canvas 640 units high whose width may vary. onLaunch() generates a
 * picture, passes it through PNG encoding into a texture and prepares two regions of it, the whole
 * and the top-left quarter. Each onPostRender() then redraws the scene from those members. Without
 * a texture the material still exists but holds null, and drawScene() leaves out the textured and
 * masked part. onTeardown() releases the canvas, so no onPostRender() may follow it.
 */
#include "main/CanvasDemo.h"

#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/PngImage.h"

namespace com::velk::main {

using core::graphics::GameCanvas;
using core::graphics::Material;
using core::graphics::TextureSettings;
using core::misc::Color;
using core::misc::Vector2;

namespace {

// Four coloured quadrants (red top-left, green top-right, blue bottom-left, yellow bottom-right)
// inside a white frame, so an upside-down or mirrored upload shows at a glance.
std::vector<std::uint8_t> quadrantPixels(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows run from the top, four bytes per pixel. For size 64, x = 1 and y = 2 give (2 *
            // 64 + 1) * 4 = 516.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            bool frame = x < 3 || y < 3 || x >= size - 3 || y >= size - 3;
            bool top = y < size / 2;
            bool left = x < size / 2;
            std::uint8_t r = frame ? 255 : (top ? (left ? 220 : 40) : (left ? 40 : 235));
            std::uint8_t g = frame ? 255 : (top ? (left ? 50 : 200) : (left ? 80 : 210));
            std::uint8_t b = frame ? 255 : (top ? (left ? 50 : 70) : (left ? 230 : 40));
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
    return rgba;
}

// Describes a pixel rectangle, measured from the top-left corner, of a square picture with side
// base. The base must not be zero, since the texture coordinates are divided by it.
TextureSettings region(int base, int x, int y, int w, int h) {
    TextureSettings s;
    s.baseWidth = base;
    s.baseHeight = base;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    float b = static_cast<float>(base);
    float left = static_cast<float>(x) / b;
    float right = static_cast<float>(x + w) / b;
    // The vertical coordinate runs from 0 at the picture's top to -1 at its bottom. The corner
    // region, 32 of 64 pixels each way, gets left 0, right 0.5, top 0 and bottom -0.5.
    float top = -static_cast<float>(y) / b;
    float bottom = -static_cast<float>(y + h) / b;
    // The corners go bottom-left, top-left, top-right, bottom-right; another order would turn or
    // mirror the picture.
    s.uv = {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}};
    return s;
}

} // namespace

void CanvasDemo::onLaunch() {
    canvas = std::make_unique<GameCanvas>(host, 800, 640);
    std::vector<std::uint8_t> pixels = quadrantPixels(TEXTURE_SIZE);
    auto png = platform::PngImage::encode(TEXTURE_SIZE, TEXTURE_SIZE, pixels.data());
    std::shared_ptr<platform::Texture> texture;
    if (png) {
        texture = host.renderDevice().createTexture(png->data(), png->size());
    }
    if (!texture) {
        platform::Log::line("Canvas demo: no texture, drawing flat shapes only");
    }
    material = std::make_unique<Material>(texture);
    whole = region(TEXTURE_SIZE, 0, 0, TEXTURE_SIZE, TEXTURE_SIZE);
    corner = region(TEXTURE_SIZE, 0, 0, TEXTURE_SIZE / 2, TEXTURE_SIZE / 2);
}

void CanvasDemo::onFrame() {
    if (host.input().backPressed) {
        host.services().quit();
    }
}

void CanvasDemo::onPostRender() {
    canvas->beginDraw();
    if (canvas->isDrawable()) {
        drawScene();
    }
    // Closes the beginDraw() above even when nothing could be drawn.
    canvas->endDraw();
}

void CanvasDemo::drawScene() {
    float width = static_cast<float>(canvas->getCanvasWidth());
    // The canvas itself, edge to edge, with a frame line along its border.
    canvas->drawColorRectangle({0.16f, 0.2f, 0.27f, 1.0f}, {0, 0}, {width, 640});
    // The first point is repeated at the end to close the outline, which sits one unit inside the
    // canvas.
    const Vector2 frame[] = {{1, 1}, {width - 1, 1}, {width - 1, 639}, {1, 639}, {1, 1}};
    canvas->drawColorLine({0.9f, 0.9f, 0.9f, 1.0f}, frame);

    if (material->texture() != nullptr) {
        canvas->drawTexture(*material, whole, {40, 40}, 0.0f, {2.0f, 2.0f});
        // Turned 30 degrees counterclockwise about its centre.
        canvas->drawTexture(*material, whole, {280, 104}, 30.0f, {2.0f, 2.0f}, {0.5f, 0.5f});
        canvas->drawTexture(*material, whole, {400, 40}, 0.0f, {2.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 0.5f, 0.5f, 1.0f});
        // The corner is 32 pixels wide, so scale 4 makes it 128 units, the same as the whole
        // picture at scale 2.
        canvas->drawTexture(*material, corner, {560, 40}, 0.0f, {4.0f, 4.0f}, {0.0f, 0.0f},
                            {1.0f, 1.0f, 1.0f, 0.6f});

        canvas->setRectMask(60, 260, 160, 80);
        canvas->drawTexture(*material, whole, {40, 220}, 0.0f, {3.0f, 3.0f});
        // Without this the mask would still be set for the next drawing.
        canvas->clearMask();
        // At scale 3 the picture is 192 units wide, so its centre is (244 + 96, 220 + 96) = (340,
        // 316), the circle's centre.
        canvas->setCircleMask(340, 316, 80);
        canvas->drawTexture(*material, whole, {244, 220}, 0.0f, {3.0f, 3.0f});
        canvas->clearMask();
    }

    canvas->drawColorCircle({0.95f, 0.75f, 0.2f, 1.0f}, {560, 316}, 70);
    // Overlaps the circle and comes after it, so its alpha of 0.5 lets the circle show through.
    canvas->drawColorRectangle({0.2f, 0.8f, 0.6f, 0.5f}, {500, 280}, {200, 80});
    const Vector2 zigzag[] = {{40, 480}, {140, 420}, {240, 480}, {340, 420}, {440, 480}, {540, 420}, {640, 480}};
    canvas->drawColorLine({1.0f, 0.4f, 0.4f, 1.0f}, zigzag);
    const Vector2 triangle[] = {{660, 600}, {760, 600}, {710, 510}};
    canvas->drawColorTriangle({0.6f, 0.5f, 1.0f, 1.0f}, triangle);
    // The right edge of a wide canvas moves with the screen.
    canvas->drawColorRectangle({0.9f, 0.3f, 0.8f, 1.0f}, {width - 60, 560}, {40, 40});
}

void CanvasDemo::onTeardown() {
    material.reset();
    canvas.reset();
}

} // namespace com::velk::main
