#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::core::physics {

class SimplePhysics;

// A fixed obstacle: a rectangle or an ellipse centred on (x, y), turned by rotation radians.
class PhysicsWall {
public:
    static constexpr int KIND_RECT = 0;
    static constexpr int KIND_ELLIPSE = 1;

    PhysicsWall(int kind, float x, float y, int width, int height, float rotation);

    // Strictly inside; a wall of an unknown kind contains nothing.
    bool checkCollision(float hitX, float hitY) const;
    void draw(graphics::GameCanvas& canvas, float drawX, float drawY) const;

    int id = -1;
    int kind;
    float x;
    float y;
    float width;
    float height;
    float rotation;
    SimplePhysics* physics = nullptr;
};

} // namespace com::velk::core::physics
