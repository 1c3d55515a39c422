#pragma once

namespace com::velk::core::misc {

// A plain record of position, speed, angle and timers; each owner gives the fields their meaning.
class PhysicsObject {
public:
    PhysicsObject(float x = 0.0f, float y = 0.0f, float angle = 0.0f) : x(x), y(y), angle(angle) {}

    bool active = false;
    float x;
    float y;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float floatFrame = 0.0f;
    int frame = 0;
    int time = 0;
    int liveTime = 0;
    float targetSpeedX = 0.0f;
    float targetSpeedY = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
    float speedAngle = 0.0f;
    float angle;
    float k = 0.0f;
    float scale = 1.0f;
    float targetScale = 0.0f;
};

} // namespace com::velk::core::misc
