#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/graphics/TextureSettings.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {

class GameCanvas;

// A grid of equal frames cut from one atlas region. Frames are numbered left to right, then top to
// bottom. A sprite of a missing atlas or region, or of an empty grid, is empty and draws nothing.
class SimpleSprite {
public:
    // Largest grid accepted; anything bigger is a caller's mistake and gives an empty sprite.
    static constexpr long long MAX_FRAMES = 1 << 16;

    SimpleSprite(std::shared_ptr<TexturesAtlas> texturesAtlas, const std::string& textureName, int cols, int rows,
                 int xOffset = 0, int yOffset = 0, int wOffset = 0, int hOffset = 0);

    // Top-left corner at (x + xOffset, y + yOffset), unscaled, unturned.
    void draw(GameCanvas& gameCanvas, float x, float y, int frameIndex) const;
    // rotationAngle in degrees, clockwise on screen; pivot as a fraction of the frame.
    void draw(GameCanvas& gameCanvas, float x, float y, int frameIndex, misc::Vector2 scale, float rotationAngle,
              misc::Vector2 pivotPoint) const;
    void draw(GameCanvas& gameCanvas, float x, float y, int frameIndex, misc::Vector2 scale, float rotationAngle,
              misc::Vector2 pivotPoint, misc::Color color) const;

    // One triangle cut from the frame: vertices in canvas units from (x + xOffset, y + yOffset), uv as
    // fractions of the frame. Fewer than three of either draws nothing.
    void drawPoly(GameCanvas& gameCanvas, float x, float y, int frameIndex, std::span<const misc::Vector2> vertices,
                  std::span<const misc::Vector2> uv) const;
    void drawPoly(GameCanvas& gameCanvas, float x, float y, int frameIndex, std::span<const misc::Vector2> vertices,
                  std::span<const misc::Vector2> uv, misc::Color color) const;

    misc::Vector2 calcPivotPoint(float x, float y) const;
    misc::Vector2 calcRevertPivotPoint(float x, float y) const;

    int getTotalFrames() const { return totalFrames; }
    void setTotalFrames(int value) { totalFrames = value; }
    int getWidth() const { return width; }
    void setWidth(int value) { width = value; }
    int getHeight() const { return height; }
    void setHeight(int value) { height = value; }
    int getXOffset() const { return xOffset; }
    int getYOffset() const { return yOffset; }
    int getWOffset() const { return wOffset; }
    int getHOffset() const { return hOffset; }
    const std::shared_ptr<TexturesAtlas>& getTexturesAtlas() const { return texturesAtlas; }
    // Null outside 0 .. frames - 1.
    const TextureSettings* getFrameSettings(int frameIndex) const;

private:
    void prepareSprite(std::shared_ptr<TexturesAtlas> atlas, const std::string& textureName, int cols, int rows,
                       int xOff, int yOff, int wOff, int hOff);
    // The frame to draw, or null when nothing may be drawn.
    const TextureSettings* drawable(int frameIndex) const;

    // Shared with its owner: a sprite keeps its atlas's texture alive while it exists.
    std::shared_ptr<TexturesAtlas> texturesAtlas;
    std::vector<TextureSettings> framesSettings;
    int totalFrames = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int wOffset = 0;
    int hOffset = 0;
};

} // namespace com::velk::core::graphics
