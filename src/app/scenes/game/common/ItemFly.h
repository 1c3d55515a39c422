#pragma once

#include <vector>

#include "core/misc/AnimatedElement.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// An insect or a little ghost hovering around its anchor: on an ellipse, on a figure or between
// random points, changing its way now and then.
class ItemFly {
public:
    static constexpr int MODE_ELLIPSE = 0;
    static constexpr int MODE_FIGURE = 1;
    static constexpr int MODE_RANDOM = 2;
    static constexpr int RANGE_X = 80;
    static constexpr int RANGE_Y = 40;
    static constexpr float DEFAULT_SPEED_K = 0.2f;

    // The sprite's frames are the flier's animation; it belongs to the scene and may be null.
    explicit ItemFly(const core::graphics::SimpleSprite* sprite);
    virtual ~ItemFly() = default;
    ItemFly(const ItemFly&) = delete;
    ItemFly& operator=(const ItemFly&) = delete;

    // A new orbit direction (on or still), mode and mode time.
    void setMode();
    void update();
    // Centred on the anchor plus the offset.
    void draw(core::graphics::GameCanvas& canvas, int x, int y);

    int getFlyMode() const { return flyMode; }
    int getDir() const { return dir; }
    int getModeTime() const { return modeTime; }
    int getTargetX() const { return targetX; }
    int getTargetY() const { return targetY; }

protected:
    const core::graphics::SimpleSprite* sprite;
    // 1 or 0: multiplies the orbit speed, so 0 holds the target still.
    int dir = 1;

private:
    int targetX = 0;
    int targetY = 0;
    int flyMode = MODE_ELLIPSE;
    int modeTime = 0;
    // Frames until the orbit speed (and in random mode the target) changes.
    int time = 0;
    float angle = 0.0f;
    float angleSpeed = 0.0f;

public:
    core::misc::AnimatedElement animation;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    // 1 when the last horizontal move went right, -1 left.
    int motionDir = 1;
    // Added to the frame while moving left.
    int dirFrame = 0;
    std::vector<int> flyModes{MODE_ELLIPSE, MODE_FIGURE, MODE_RANDOM};
    // Share of the remaining way to the target covered per frame.
    float speedK = DEFAULT_SPEED_K;
};

} // namespace com::velk::quillmoor::scenes::game::common
