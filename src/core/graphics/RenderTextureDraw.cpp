/*
 * Turns shapes given in canvas units, y down, into triangles and lines in a unit square whose y
 * points up, and hands them to the render device. beginDraw stores the origin, size and scale that
 * later calls convert with, and opens the drawing gate that endDraw closes. Each drawing call
 * refills a shared scratch buffer through pushTex or pushColor and submits it before returning.
 * The mask is separate state that outlives the frame: prepareTextured applies it to textured
 * draws, and plain colour draws don't use it.
 */
#include "core/graphics/RenderTextureDraw.h"

#include <cmath>

namespace com::velk::core::graphics {

namespace {

constexpr float PI = 3.1415927f;
constexpr float TWO_PI = 6.2831855f;
constexpr int CIRCLE_SEGMENTS = 36;

} // namespace

RenderTextureDraw::RenderTextureDraw(platform::RenderDevice& device) : device(device) {
    // Enough for a circle fan; bigger shapes grow the buffers once and keep them.
    colorScratch.reserve(CIRCLE_SEGMENTS * 3);
    // A textured rectangle is two triangles, so six vertices; drawPolyTexture needs three.
    texScratch.reserve(6);
}

void RenderTextureDraw::beginDraw(const void* target, int canvasX, int canvasY, int canvasWidth, int canvasHeight,
                                  float ratio, misc::Color clearColor) {
    this->canvasX = canvasX;
    this->canvasY = canvasY;
    this->canvasWidth = canvasWidth;
    this->canvasHeight = canvasHeight;
    this->ratio = ratio;
    // Without a size there is no unit square to map into: the frame draws nothing.
    drawing = canvasWidth > 0 && canvasHeight > 0 && ratio > 0.0f;
    // A clear colour with all four components zero means no clear, so what the device already
    // holds stays under the new frame.
    if (drawing && !(clearColor == misc::Color{0.0f, 0.0f, 0.0f, 0.0f})) {
        device.clear(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    }
}

// Only closes the gate: there is nothing to flush, as each call has already submitted its
// vertices.
void RenderTextureDraw::endDraw() {
    drawing = false;
}

// The origin shifts the point into the whole screen's area, margins included, and y is flipped.
// With canvasY 213 and canvasHeight 1066, y = 0 maps to 1 - 213 / 1066 = 0.80 and y = 640 to 0.20.
// Both sizes must be non-zero, which the callers' check of drawing ensures.
misc::Vector2 RenderTextureDraw::toUnitSquare(float x, float y) const {
    return {(x + static_cast<float>(canvasX)) / static_cast<float>(canvasWidth),
            1.0f - (y + static_cast<float>(canvasY)) / static_cast<float>(canvasHeight)};
}

platform::TexturedState RenderTextureDraw::prepareTextured(Material& material, misc::Color color) {
    platform::TexturedState state;
    state.texture = material.texture();
    material.color = color;
    material.maskType = maskType;
    state.maskType = maskType;
    // The mask goes to the device in pixels from the bottom left, so the origin is applied here
    // and units are divided by units per pixel. y was already flipped by the setter, hence canvasY
    // is subtracted where canvasX is added. A stored y of 916 with canvasY 213 and ratio 1.333
    // gives 703 / 1.333 = about 527 pixels.
    if (maskType != MASK_TYPE_NONE) {
        material.maskInfo[0] = (maskInfo[0] + static_cast<float>(canvasX)) / ratio;
        material.maskInfo[1] = (maskInfo[1] - static_cast<float>(canvasY)) / ratio;
        material.maskInfo[2] = maskInfo[2] / ratio;
        material.maskInfo[3] = maskInfo[3] / ratio;
        for (int i = 0; i < 4; ++i) {
            state.maskInfo[i] = material.maskInfo[i];
        }
    }
    // Pass 0 serves the plain case, unmasked and white; a mask or another colour needs pass 1. A
    // masked white draw therefore uses pass 1 as well.
    state.pass = (maskType != MASK_TYPE_NONE || !(color == misc::Color::white())) ? 1 : 0;
    return state;
}

// Appends to the scratch buffer without clearing it, so the caller clears it before its first
// vertex.
void RenderTextureDraw::pushTex(float x, float y, misc::Vector2 uv, misc::Color tint) {
    misc::Vector2 p = toUnitSquare(x, y);
    texScratch.push_back({p.x, p.y, uv.x, uv.y, tint.r, tint.g, tint.b, tint.a});
}

void RenderTextureDraw::pushColor(float x, float y, misc::Color color) {
    misc::Vector2 p = toUnitSquare(x, y);
    colorScratch.push_back({p.x, p.y, color.r, color.g, color.b, color.a});
}

void RenderTextureDraw::drawTexture(Material& material, const TextureSettings& textureSettings,
                                    misc::Vector2 position, float rotationAngle, misc::Vector2 scale,
                                    misc::Vector2 pivotPoint, misc::Color color) {
    if (!drawing) {
        return;
    }
    // One pixel of the region is one canvas unit at scale 1. A negative scale mirrors the picture
    // about the pivot.
    float w = static_cast<float>(textureSettings.width) * scale.x;
    float h = static_cast<float>(textureSettings.height) * scale.y;
    float px = pivotPoint.x;
    float py = pivotPoint.y;
    // Corner offsets from the pivot, y down: top-left, top-right, bottom-right, bottom-left.
    const float offsets[4][2] = {
        {-px * w, -py * h},
        {(1.0f - px) * w, -py * h},
        {(1.0f - px) * w, (1.0f - py) * h},
        {-px * w, (1.0f - py) * h},
    };
    float a = rotationAngle * PI / 180.0f;
    float c = std::cos(a);
    float s = std::sin(a);
    misc::Vector2 corners[4];
    // Turns the offsets about the pivot, which itself lands on position. For a 100 by 40 picture
    // with pivot (0.5, 0.5), the top right offset (50, -20) turned by 90 degrees becomes (-20,
    // -50).
    for (int i = 0; i < 4; ++i) {
        float dx = offsets[i][0];
        float dy = offsets[i][1];
        // Counterclockwise on the screen, whose y points down.
        corners[i] = {position.x + dx * c + dy * s, position.y - dx * s + dy * c};
    }
    const misc::Vector2& topLeft = corners[0];
    const misc::Vector2& topRight = corners[1];
    const misc::Vector2& bottomRight = corners[2];
    const misc::Vector2& bottomLeft = corners[3];
    const auto& uv = textureSettings.uv; // bottom-left, top-left, top-right, bottom-right

    platform::TexturedState state = prepareTextured(material, color);
    misc::Color tint = state.pass == 1 ? color : misc::Color::white();
    texScratch.clear();
    // Two triangles sharing the diagonal from bottom left to top right. The uv indexes follow the
    // region's corner order, which differs from that of corners.
    pushTex(bottomLeft.x, bottomLeft.y, uv[0], tint);
    pushTex(topLeft.x, topLeft.y, uv[1], tint);
    pushTex(topRight.x, topRight.y, uv[2], tint);
    pushTex(topRight.x, topRight.y, uv[2], tint);
    pushTex(bottomRight.x, bottomRight.y, uv[3], tint);
    pushTex(bottomLeft.x, bottomLeft.y, uv[0], tint);
    device.drawTextured(state, texScratch.data(), texScratch.size());
}

void RenderTextureDraw::drawPolyTexture(Material& material, const TextureSettings& textureSettings,
                                        misc::Vector2 position, std::span<const misc::Vector2> vertices,
                                        std::span<const misc::Vector2> uv, misc::Color color) {
    // One triangle or nothing; a region without an image size has no texture coordinates.
    if (!drawing || vertices.size() < 3 || uv.size() < 3 || textureSettings.baseWidth <= 0 ||
        textureSettings.baseHeight <= 0) {
        return;
    }
    float baseWidth = static_cast<float>(textureSettings.baseWidth);
    float baseHeight = static_cast<float>(textureSettings.baseHeight);
    float regionX = static_cast<float>(textureSettings.x);
    float regionY = static_cast<float>(textureSettings.y);
    float regionW = static_cast<float>(textureSettings.width);
    float regionH = static_cast<float>(textureSettings.height);

    platform::TexturedState state = prepareTextured(material, color);
    misc::Color tint = state.pass == 1 ? color : misc::Color::white();
    texScratch.clear();
    for (std::size_t k = 0; k < 3; ++k) {
        // Turns a fraction of the region into a fraction of the whole texture, with v negative
        // going down as in TexturesAtlas::calcTextureUVSettings. A region at x 64, 32 wide, in a
        // 256 wide texture turns uv.x 0.5 into (64 + 16) / 256 = 0.3125.
        misc::Vector2 texCoord{(regionX + uv[k].x * regionW) / baseWidth, -(regionY + uv[k].y * regionH) / baseHeight};
        pushTex(position.x + vertices[k].x, position.y + vertices[k].y, texCoord, tint);
    }
    device.drawTextured(state, texScratch.data(), texScratch.size());
}

void RenderTextureDraw::drawColorRectangle(misc::Color color, misc::Vector2 position, misc::Vector2 size) {
    if (!drawing) {
        return;
    }
    float left = position.x;
    float top = position.y;
    float right = position.x + size.x;
    float bottom = position.y + size.y;
    colorScratch.clear();
    pushColor(left, top, color);
    pushColor(left, bottom, color);
    pushColor(right, bottom, color);
    pushColor(right, bottom, color);
    pushColor(right, top, color);
    pushColor(left, top, color);
    device.drawColorTriangles(colorScratch.data(), colorScratch.size());
}

void RenderTextureDraw::drawColorLine(misc::Color color, std::span<const misc::Vector2> points) {
    if (!drawing || points.size() < 2) {
        return;
    }
    // Each segment is its own device call, so n points make n - 1 calls. The line isn't closed: a
    // caller wanting an outline repeats the first point at the end.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        colorScratch.clear();
        pushColor(points[i].x, points[i].y, color);
        pushColor(points[i + 1].x, points[i + 1].y, color);
        device.drawColorLines(colorScratch.data(), colorScratch.size());
    }
}

void RenderTextureDraw::drawColorTriangle(misc::Color color, std::span<const misc::Vector2> points) {
    // Whole triangles only: a trailing one or two points would shift every later triangle.
    std::size_t count = points.size() / 3 * 3;
    if (!drawing || count == 0) {
        return;
    }
    colorScratch.clear();
    for (std::size_t i = 0; i < count; ++i) {
        pushColor(points[i].x, points[i].y, color);
    }
    device.drawColorTriangles(colorScratch.data(), colorScratch.size());
}

void RenderTextureDraw::drawColorShape(misc::Color color, std::span<const misc::Vector2> points,
                                       const std::vector<std::vector<int>>& triangleIndexes) {
    if (!drawing) {
        return;
    }
    colorScratch.clear();
    for (const auto& group : triangleIndexes) {
        // A group pointing outside the points is left out whole rather than read out of range.
        bool valid = true;
        for (int index : group) {
            if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
                valid = false;
                break;
            }
        }
        if (!valid) {
            continue;
        }
        for (int index : group) {
            const misc::Vector2& p = points[static_cast<std::size_t>(index)];
            pushColor(p.x, p.y, color);
        }
    }
    // The groups are joined into one vertex list, so their lengths need to be multiples of three
    // to keep triangles apart. Only the tail is trimmed here: 7 vertices become 6.
    colorScratch.resize(colorScratch.size() / 3 * 3);
    if (colorScratch.empty()) {
        return;
    }
    device.drawColorTriangles(colorScratch.data(), colorScratch.size());
}

void RenderTextureDraw::drawColorCircle(misc::Color color, misc::Vector2 position, float radius) {
    if (!drawing) {
        return;
    }
    colorScratch.clear();
    // Point k of the rim, 10 degrees apart and counterclockwise on screen, since y is subtracted.
    // The loop below asks for k up to 36, a full turn, which brings the last triangle back to the
    // first point.
    auto rim = [&](int k) {
        float a = static_cast<float>(k) * TWO_PI / static_cast<float>(CIRCLE_SEGMENTS);
        return misc::Vector2{position.x + radius * std::cos(a), position.y - radius * std::sin(a)};
    };
    for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
        misc::Vector2 from = rim(i);
        misc::Vector2 to = rim(i + 1);
        pushColor(position.x, position.y, color);
        pushColor(from.x, from.y, color);
        pushColor(to.x, to.y, color);
    }
    device.drawColorTriangles(colorScratch.data(), colorScratch.size());
}

// Stores the rectangle by its bottom edge measured upwards, using the height from the latest
// beginDraw, so a mask set before a frame's beginDraw is flipped with the previous height. With
// canvasHeight 1066, y 100 and height 50 give 916. The origin and ratio are applied later, at each
// textured draw.
void RenderTextureDraw::setRectMask(float x, float y, float width, float height) {
    maskType = MASK_TYPE_RECT;
    float h = static_cast<float>(canvasHeight);
    maskInfo[0] = x;
    maskInfo[1] = h - y - height;
    maskInfo[2] = width;
    maskInfo[3] = height;
}

void RenderTextureDraw::setCircleMask(float x, float y, float radius) {
    maskType = MASK_TYPE_CIRCLE;
    float h = static_cast<float>(canvasHeight);
    maskInfo[0] = x;
    // A circle is placed by its centre, so unlike the rectangle no height is taken off.
    maskInfo[1] = h - y;
    maskInfo[2] = radius;
    maskInfo[3] = 0.0f;
}

// The old maskInfo values stay behind but aren't read while the type is none.
void RenderTextureDraw::clearMask() {
    maskType = MASK_TYPE_NONE;
}

} // namespace com::velk::core::graphics
