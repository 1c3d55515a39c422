#pragma once

#include <span>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// A sky that scrolls slower than the ground, with a turning moon and clouds that each come round on
// a track of their own: the moon every 3000 units of sky travel, the clouds every 2000.
class MoonSky {
public:
    // Degrees a frame; the angle wraps at a full turn.
    static constexpr float MOON_SPEED = 0.1f;
    // The sky, the moon and the clouds move slower than the ground.
    static constexpr float SKY_PARRALAX = 0.8f;

    // A picture's place on its track: how far along it starts and at what height.
    struct Place {
        int along;
        float y;
    };

    // Where the moon and each cloud stand at the level's scroll position.
    core::misc::Vector2 moonPosition() const;
    core::misc::Vector2 cloudPosition(int cloud) const;

    float moonRotation = 0.0f;

protected:
    // Each track starts left units left of the screen's edge.
    MoonSky(const Game* game, Place moon, int moonLeft, std::span<const Place> clouds, int cloudLeft);

    // One frame's turn.
    void turnMoon();

    // The moon turned about its middle; nothing without its picture.
    void drawMoon(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* moonSprite) const;

private:
    // The sky's own track position: trunc(-levelX * SKY_PARRALAX) within a period both tracks share.
    int skyOffset() const;

    const Game* scrolled;
    Place moon;
    int moonLeft;
    std::span<const Place> clouds;
    int cloudLeft;
};

} // namespace com::velk::quillmoor::scenes::game::common
