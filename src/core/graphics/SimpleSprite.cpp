/*
 * Cuts one atlas region into a grid of frames and draws single frames, or triangles out of them,
 * on the canvas. The constructor builds the whole frame table through prepareSprite; after that
 * the drawing methods only look frames up, with drawable deciding whether there is anything to
 * draw. The frames are copies made at construction, so later changes to the atlas's regions don't
 * reach an existing sprite, although its current material is fetched at each draw.
 */
#include "core/graphics/SimpleSprite.h"

#include "core/graphics/GameCanvas.h"
#include "platform/Log.h"

namespace com::velk::core::graphics {

SimpleSprite::SimpleSprite(std::shared_ptr<TexturesAtlas> atlas, const std::string& textureName, int cols, int rows,
                           int xOff, int yOff, int wOff, int hOff) {
    prepareSprite(std::move(atlas), textureName, cols, rows, xOff, yOff, wOff, hOff);
}

// Each early return leaves the frame table empty and totalFrames at 0, which makes the drawing
// methods do nothing. The offsets are stored before the checks, so their getters answer even for
// an empty sprite.
void SimpleSprite::prepareSprite(std::shared_ptr<TexturesAtlas> atlas, const std::string& textureName, int cols,
                                 int rows, int xOff, int yOff, int wOff, int hOff) {
    texturesAtlas = std::move(atlas);
    xOffset = xOff;
    yOffset = yOff;
    wOffset = wOff;
    hOffset = hOff;
    if (!texturesAtlas) {
        platform::Log::line("Incorrect texture atlas: " + textureName);
        return;
    }
    const TextureSettings* region = texturesAtlas->getTextureSettings(textureName);
    if (region == nullptr) {
        platform::Log::line("Incorrect texture: " + textureName);
        return;
    }
    // The product is taken in 64 bits, so a huge grid is rejected here instead of overflowing the
    // int product below.
    if (cols <= 0 || rows <= 0 || static_cast<long long>(cols) * rows > MAX_FRAMES) {
        platform::Log::line("Incorrect sprite grid: " + textureName + " " + std::to_string(cols) + " x " +
                            std::to_string(rows));
        return;
    }
    // Whole-number division: a region 100 wide in 3 columns gives frames of 33, and the last pixel
    // column belongs to no frame.
    width = region->width / cols;
    height = region->height / rows;
    totalFrames = cols * rows;
    framesSettings.resize(static_cast<std::size_t>(totalFrames));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            TextureSettings& f = framesSettings[static_cast<std::size_t>(c + r * cols)];
            f.textureName = textureName;
            f.baseWidth = texturesAtlas->getWidth();
            f.baseHeight = texturesAtlas->getHeight();
            // The offsets trim each frame inside its cell while the step stays the full cell. With
            // region x 10, cells 32 wide, xOffset 2 and wOffset 4, column 2 starts at 10 + 64 + 2
            // = 76 and is 28 wide.
            f.x = region->x + c * width + xOffset;
            f.y = region->y + r * height + yOffset;
            f.width = width - wOffset;
            f.height = height - hOffset;
            texturesAtlas->calcTextureUVSettings(f);
        }
    }
}

// The pointer leads into the sprite's own table, so it must not be kept longer than the sprite.
const TextureSettings* SimpleSprite::getFrameSettings(int frameIndex) const {
    if (frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= framesSettings.size()) {
        return nullptr;
    }
    return &framesSettings[static_cast<std::size_t>(frameIndex)];
}

const TextureSettings* SimpleSprite::drawable(int frameIndex) const {
    // totalFrames is writable; the frame table bounds what can really be drawn.
    if (frameIndex >= totalFrames || !texturesAtlas || texturesAtlas->getMaterial() == nullptr) {
        return nullptr;
    }
    return getFrameSettings(frameIndex);
}

void SimpleSprite::draw(GameCanvas& gameCanvas, float x, float y, int frameIndex) const {
    draw(gameCanvas, x, y, frameIndex, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, misc::Color::white());
}

void SimpleSprite::draw(GameCanvas& gameCanvas, float x, float y, int frameIndex, misc::Vector2 scale,
                        float rotationAngle, misc::Vector2 pivotPoint) const {
    draw(gameCanvas, x, y, frameIndex, scale, rotationAngle, pivotPoint, misc::Color::white());
}

// The offsets cut from the frame are added to the position, so at scale 1 and without turning the
// remaining pixels land where they would in the untrimmed cell. They are neither scaled nor
// turned.
void SimpleSprite::draw(GameCanvas& gameCanvas, float x, float y, int frameIndex, misc::Vector2 scale,
                        float rotationAngle, misc::Vector2 pivotPoint, misc::Color color) const {
    const TextureSettings* frame = drawable(frameIndex);
    if (frame == nullptr) {
        return;
    }
    // The canvas turns counterclockwise; sprite angles are clockwise on screen.
    gameCanvas.drawTexture(*texturesAtlas->getMaterial(), *frame,
                           {x + static_cast<float>(xOffset), y + static_cast<float>(yOffset)}, -rotationAngle, scale,
                           pivotPoint, color);
}

void SimpleSprite::drawPoly(GameCanvas& gameCanvas, float x, float y, int frameIndex,
                            std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv) const {
    drawPoly(gameCanvas, x, y, frameIndex, vertices, uv, misc::Color::white());
}

void SimpleSprite::drawPoly(GameCanvas& gameCanvas, float x, float y, int frameIndex,
                            std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv,
                            misc::Color color) const {
    const TextureSettings* frame = drawable(frameIndex);
    // The sizes are checked before first(3), which requires at least three elements; points beyond
    // the third are ignored.
    if (frame == nullptr || vertices.size() < 3 || uv.size() < 3) {
        return;
    }
    gameCanvas.drawPolyTexture(*texturesAtlas->getMaterial(), *frame,
                               {x + static_cast<float>(xOffset), y + static_cast<float>(yOffset)}, vertices.first(3),
                               uv.first(3), color);
}

// Turns a point in pixels of the trimmed frame into the fraction the canvas expects as a pivot:
// with width 32 and wOffset 4, x = 14 gives 0.5. A zero size gives 0 instead of dividing by it.
misc::Vector2 SimpleSprite::calcPivotPoint(float x, float y) const {
    const int w = width - wOffset;
    const int h = height - hOffset;
    return {w != 0 ? x / static_cast<float>(w) : 0.0f, h != 0 ? y / static_cast<float>(h) : 0.0f};
}

// A negated pivot pushes the frame away from the position: -0.5 on a 28 wide frame starts it 14
// units to the right.
misc::Vector2 SimpleSprite::calcRevertPivotPoint(float x, float y) const {
    misc::Vector2 p = calcPivotPoint(x, y);
    return {-p.x, -p.y};
}

} // namespace com::velk::core::graphics
