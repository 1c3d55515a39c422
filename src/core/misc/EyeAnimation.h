#pragma once

#include <optional>
#include <vector>

#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::core::misc {

// A blinking eye with a wandering pupil. Sprites belong to the scene; either may be null.
class EyeAnimation {
public:
    EyeAnimation(graphics::SimpleSprite* sprite, graphics::SimpleSprite* pointSprite);

    // Eyelid frames in groups of three: open, half shut, shut.
    graphics::SimpleSprite* sprite;
    graphics::SimpleSprite* pointSprite;
    bool lockClosed = false;
    int time;
    int pointTime;
    Vector2 pointTargetPosition;
    // Targets for the pupil; none keeps it still.
    std::optional<std::vector<Vector2>> pointTargetPositions;
    AnimatedElement animation{3};
    Vector2 pointPosition;

    void update();
    // Sprite frame (frame + blink frame) with its top-left corner at (x, y).
    void draw(graphics::GameCanvas& canvas, float x, float y, int frame) const;
    // The pupil centred at (x, y) plus its offset.
    void drawPoint(graphics::GameCanvas& canvas, float x, float y) const;
    int getFrame() const { return animation.currentFrame; }
    // The pupil and its target jump to the first one. An empty list keeps the pupil still.
    void setPointPositions(std::vector<Vector2> positions);
    void setLockClosed(bool locked);
    static int getTime();
    static int getPointTime();
};

} // namespace com::velk::core::misc
