#pragma once

#include <array>
#include <vector>

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::core::physics {

class SimplePhysics;

// A round body of a SimplePhysics world. Owners read and write the public fields directly
// (position, speeds, mass, ignoreBall, ...); the world steps it through the operations below.
class PhysicsBall {
public:
    // Steps of position history the rest test averages over.
    static constexpr int LAST_COORDS_PULL = 30;

    PhysicsBall(float x, float y, int radius);

    // The ball's own gravity (PI/2 down, -PI/2 up); a world keeps it when the ball is added.
    void setGravity(float gravity, float angle);
    void stop();
    float getSpeed() const;
    void resetCheckStopped();
    bool isStopped() const;

    // The parts of one world step, in the order the world calls them.
    void update(bool resetCollision);
    void checkGroundCollision(float checkRadius);
    void makeGroundCollision();
    void moveBallFromGround();
    void checkForStopped();
    void updateRotation();
    void updateViewCoords();
    bool checkBallIgnored(const PhysicsBall& ball) const;

    void draw(graphics::GameCanvas& canvas, float drawX, float drawY) const;

    int id = -1;
    bool passive = false; // moves only: no map, walls or other balls
    float radius;
    float x;
    float y;
    float viewX = 0.0f;
    float viewY = 0.0f;
    float angle = 0.0f; // degrees
    float scale = 1.0f;
    int precision = 18; // rim points sampled in the ground test
    float mass = 1.0f;
    bool rotate = true;
    float rotationPower = 1.0f;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;
    float angleSpeed = 0.0f;
    float maxSpeed = -1.0f; // negative: the world's limit
    float minimalSpeed = 0.0f;
    float wallFriction = 0.9f;
    float ballFriction = 0.9f;
    float groundFriction = 0.8f;
    float groundAngleK = 0.4f;
    float damp = 1.0f;
    float rotationDamp = 0.95f;
    bool ignoreWalls = false;
    bool allowPushBalls = true;
    bool collision = false;
    bool groundCollision = false;
    bool inGround = false;
    float groundAngle = 0.0f;
    float wallAngle = 0.0f;
    int hitCollisions = 0;
    int hitHoles = 0;
    int hitWallId = -1;
    float hitSummX = 0.0f;
    float hitSummY = 0.0f;
    bool resetCoords = false;
    PhysicsBall* linkedBall = nullptr;
    int linkDistance = 0;
    std::vector<PhysicsBall*> ignoreBall;
    float averageX = 0.0f;
    float averageY = 0.0f;
    int lastCoordsCount = 0;
    std::array<int, LAST_COORDS_PULL> lastXList{}; // newest first
    std::array<int, LAST_COORDS_PULL> lastYList{};
    bool stopped = false;
    bool stopCheckEnabled = false;
    bool gravityDefined = false;
    float gravity = 0.0f;
    float gravityAngle = 0.0f;
    float gravitySin = 0.0f;
    float gravityCos = 0.0f;
    float oldX;
    float oldY;
    float oldDirection = 0.0f;
    SimplePhysics* physics = nullptr;

private:
    bool firstRimContact = false; // the ground test's first rim point was in contact
    // Moves the centre by (dx, dy) without passing through the map or a wall on the way.
    void moveBy(float dx, float dy);
    bool touches(float px, float py) const;
    // Whether the ball, moving along the unit direction, has run into the map or a wall.
    bool runsInto(float dirX, float dirY) const;
};

} // namespace com::velk::core::physics
