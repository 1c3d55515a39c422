#pragma once

#include <vector>

#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::core::misc {

// A fixed pool of short-lived particles thrown from a point and falling. Particle positions are
// relative to the point the owner draws at.
class Fountain {
public:
    // sprite: the particle picture (scene-owned, may be null: nothing is drawn).
    Fountain(graphics::SimpleSprite* sprite, int maxItems);
    virtual ~Fountain() = default;

    graphics::SimpleSprite* sprite;
    // A particle is alive while its liveTime is above 0.
    std::vector<PhysicsObject> items;
    bool fixedAngle = false;
    int maxY = -1;
    int liveTime = 20;
    int liveTimeRandom = 5;
    float mass = 0.2f;

    // Starts up to count idle particles in pool order (count 0 or less: every idle one); a speed of
    // (0, 0) throws each upwards at random.
    void addItems(int count, Vector2 position, Vector2 speed);
    virtual void update();
    virtual void draw(graphics::GameCanvas& canvas, float x, float y);
};

} // namespace com::velk::core::misc
