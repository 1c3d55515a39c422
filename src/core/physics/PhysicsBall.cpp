#include "core/physics/PhysicsBall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"
#include "core/physics/SimplePhysics.h"

namespace com::velk::core::physics {

using misc::Common;
using misc::Math;
using misc::Vector2;

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr float TWO_PI = 6.2831855f;
constexpr float STOPPED_SPEED = 0.12f;
constexpr float STOPPED_DRIFT = 1.5f;
constexpr float VIEW_FOLLOW_DISTANCE = 15.0f;
// Longest piece of a swept step, in radii (so a wall a quarter of the radius thick is never stepped
// over), and the most pieces one step is cut into.
constexpr float SWEEP_PIECE = 0.25f;
constexpr float MAX_SWEEP_PIECES = 256.0f;
// Cosine of the widest angle from the direction of motion at which a rim contact stops a swept step.
constexpr float SWEEP_AHEAD = 0.7071068f;

// Truncation toward zero that stays defined for positions that ran off to infinity.
int truncToInt(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.0f; // largest float below 2^31
    return static_cast<int>(std::clamp(v, lo, hi));
}

} // namespace

PhysicsBall::PhysicsBall(float x, float y, int radius)
    : radius(static_cast<float>(radius)), x(x), y(y), oldX(x), oldY(y) {}

void PhysicsBall::setGravity(float newGravity, float angleRadians) {
    gravity = newGravity;
    gravityAngle = angleRadians;
    gravitySin = std::sin(angleRadians);
    gravityCos = std::cos(angleRadians);
    gravityDefined = true;
}

void PhysicsBall::stop() {
    xSpeed = 0.0f;
    ySpeed = 0.0f;
}

float PhysicsBall::getSpeed() const {
    return std::sqrt(xSpeed * xSpeed + ySpeed * ySpeed);
}

void PhysicsBall::resetCheckStopped() {
    lastCoordsCount = 0;
    stopped = false;
}

bool PhysicsBall::isStopped() const {
    return stopCheckEnabled && stopped && getSpeed() < STOPPED_SPEED;
}

void PhysicsBall::update(bool resetCollision) {
    oldX = x;
    oldY = y;
    oldDirection = std::atan2(ySpeed, xSpeed);

    const float limit = maxSpeed < 0.0f ? SimplePhysics::MAX_SPEED : maxSpeed;
    const float speed = getSpeed();
    if (speed > limit) {
        xSpeed = xSpeed / speed * limit;
        ySpeed = ySpeed / speed * limit;
    }

    xSpeed = (xSpeed + gravityCos * gravity * mass) * damp;
    ySpeed = (ySpeed + gravitySin * gravity * mass) * damp;
    moveBy(xSpeed, ySpeed);

    angleSpeed *= rotationDamp;
    angle += angleSpeed;

    if (resetCollision) {
        collision = false;
        groundCollision = false;
    }
    checkGroundCollision(-1.0f);
    makeGroundCollision();
}

void PhysicsBall::moveBy(float dx, float dy) {
    const float length = std::sqrt(dx * dx + dy * dy);
    const float piece = std::max(1.0f, scale * radius * SWEEP_PIECE);
    if (!(length > piece) || ignoreWalls || passive || physics == nullptr) {
        x += dx;
        y += dy;
        return;
    }
    // A long step could carry the ball over a wall between two contact tests: it is walked in short
    // pieces and ends at the first piece where it runs into something, so the contact test that
    // follows still sees which side the ball came from.
    const int pieces = static_cast<int>(std::ceil(std::min(length / piece, MAX_SWEEP_PIECES)));
    const float startX = x;
    const float startY = y;
    for (int k = 1; k < pieces; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(pieces);
        x = startX + dx * t;
        y = startY + dy * t;
        if (runsInto(dx / length, dy / length)) {
            return;
        }
    }
    x = startX + dx;
    y = startY + dy;
}

bool PhysicsBall::touches(float px, float py) const {
    return physics->checkMapCollision(px, py) || physics->checkWallCollision(px, py) != -1;
}

bool PhysicsBall::runsInto(float dirX, float dirY) const {
    if (touches(x, y)) {
        return true;
    }
    // A contact on the rim ahead of the way it moves; contacts beside it (a ball sliding along a
    // floor) do not stop it.
    const float rimRadius = radius * scale;
    for (int k = 0; k < precision; ++k) {
        const float phi = static_cast<float>(k) / static_cast<float>(precision) * TWO_PI;
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        if (c * dirX + s * dirY >= SWEEP_AHEAD && touches(x + rimRadius * c, y + rimRadius * s)) {
            return true;
        }
    }
    return false;
}

void PhysicsBall::checkGroundCollision(float checkRadius) {
    hitSummX = 0.0f;
    hitSummY = 0.0f;
    hitCollisions = 0;
    hitHoles = 0;
    firstRimContact = false;
    if (checkRadius == -1.0f) {
        checkRadius = radius;
    }
    if (ignoreWalls || passive) {
        return;
    }
    const float rimRadius = checkRadius * scale;
    for (int k = 0; k < precision; ++k) {
        const float phi = static_cast<float>(k) / static_cast<float>(precision) * TWO_PI;
        const float px = x + rimRadius * std::cos(phi);
        const float py = y + rimRadius * std::sin(phi);
        hitWallId = physics != nullptr ? physics->checkWallCollision(px, py) : -1;
        const bool contact = (physics != nullptr && physics->checkMapCollision(px, py)) || hitWallId != -1;
        // hitHoles is odd inside a free run and even inside a contact run.
        if (contact) {
            firstRimContact = firstRimContact || k == 0;
            ++hitCollisions;
            hitSummX += px;
            hitSummY += py;
            if (hitHoles % 2 == 1) {
                ++hitHoles;
            }
        } else if (hitHoles % 2 == 0) {
            ++hitHoles;
        }
    }
}

void PhysicsBall::makeGroundCollision() {
    if (hitCollisions == 0) {
        resetCoords = false;
        inGround = false;
        return;
    }
    const float n = static_cast<float>(hitCollisions);
    float dx;
    float dy;
    if (n < 0.8f * static_cast<float>(precision)) {
        dx = hitSummX / n - x;
        dy = hitSummY / n - y;
    } else {
        // Buried: the contacts surround the centre, so the way it came in is the better guess.
        dx = x - oldX;
        dy = y - oldY;
    }
    const float a1 = std::atan2(dy, dx);
    const float a2 = std::atan2(ySpeed, xSpeed);

    collision = true;
    groundCollision = true;
    const float tangent = a1 - HALF_PI;
    wallAngle = tangent;
    const float groundLimit = groundAngleK * Math::PI;
    inGround = -groundLimit < tangent && tangent < groundLimit;

    if (Common::getAnglesStep(a1, a2) < HALF_PI) {
        Vector2 s = Common::rotatePoint(xSpeed, ySpeed, -tangent);
        s = Common::rotatePoint(s.x, -s.y, tangent);
        const float friction = inGround ? groundFriction : wallFriction;
        xSpeed = s.x * friction;
        ySpeed = s.y * friction;
        if (inGround) {
            groundAngle = tangent;
        }
    } else if (inGround) {
        groundAngle = tangent;
    }

    if (minimalSpeed > 0.0f && getSpeed() < minimalSpeed) {
        xSpeed = minimalSpeed * std::cos(a1 + Math::PI);
        ySpeed = minimalSpeed * std::sin(a1 + Math::PI);
    }
    resetCoords = true;
}

void PhysicsBall::moveBallFromGround() {
    if (!resetCoords || hitCollisions <= 0) {
        return;
    }
    const float n = static_cast<float>(hitCollisions);
    const float meanX = hitSummX / n;
    const float meanY = hitSummY / n;
    const float beta = Common::getAngle(x, y, meanX, meanY);
    // Contacts in several separate runs (a ball wedged in a corner) are eased out a unit at a time. A
    // run through the first rim point is counted one short when the last point is free, so two runs
    // (contacts on opposite sides, whose mean sits at the centre) also show as three changes.
    const bool wedged = hitHoles >= 4 || (hitHoles == 3 && firstRimContact);
    const float push = wedged ? 1.0f : scale * radius - Common::distance(x, y, meanX, meanY) + 1.0f;
    x -= push * std::cos(beta);
    y -= push * std::sin(beta);
}

void PhysicsBall::checkForStopped() {
    stopped = false;
    for (int i = LAST_COORDS_PULL - 1; i > 0; --i) {
        lastXList[i] = lastXList[i - 1];
        lastYList[i] = lastYList[i - 1];
    }
    lastXList[0] = truncToInt(x);
    lastYList[0] = truncToInt(y);
    if (lastCoordsCount < LAST_COORDS_PULL) {
        ++lastCoordsCount;
        stopCheckEnabled = false;
        return;
    }
    stopCheckEnabled = true;
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (int i = 0; i < LAST_COORDS_PULL; ++i) {
        sumX += static_cast<float>(lastXList[i]);
        sumY += static_cast<float>(lastYList[i]);
    }
    const float meanX = sumX / static_cast<float>(LAST_COORDS_PULL);
    const float meanY = sumY / static_cast<float>(LAST_COORDS_PULL);
    if (Common::distance(meanX, meanY, averageX, averageY) * SimplePhysics::UPDATE_ITERATIONS < STOPPED_DRIFT) {
        stopped = true;
    }
    averageX = meanX;
    averageY = meanY;
}

void PhysicsBall::updateRotation() {
    if (!rotate) {
        return;
    }
    if (gravity != 0.0f) {
        const float size = scale * radius;
        if (size == 0.0f) {
            // A point has no rim to roll on.
            angleSpeed = 0.0f;
            return;
        }
        const float across = (x - oldX) * gravitySin - (y - oldY) * gravityCos;
        angleSpeed = rotationPower * across * static_cast<float>(Common::numberDir(mass)) * (300.0f / size) * 0.1f;
    } else if (collision && (xSpeed != 0.0f || ySpeed != 0.0f)) {
        const float a1 = std::atan2(ySpeed, xSpeed);
        angleSpeed = rotationPower * Common::getAnglesStep(a1, oldDirection) * Common::ANGLE_TO_180 *
                     static_cast<float>(Common::getAnglesDir(a1, oldDirection)) * -0.02f;
    }
}

void PhysicsBall::updateViewCoords() {
    const float d = Common::distance(x, y, viewX, viewY);
    const float k = d > VIEW_FOLLOW_DISTANCE ? 1.0f : d / VIEW_FOLLOW_DISTANCE;
    viewX += (x - viewX) * k;
    viewY += (y - viewY) * k;
}

bool PhysicsBall::checkBallIgnored(const PhysicsBall& ball) const {
    return passive || std::find(ignoreBall.begin(), ignoreBall.end(), &ball) != ignoreBall.end();
}

void PhysicsBall::draw(graphics::GameCanvas& canvas, float drawX, float drawY) const {
    canvas.drawColorCircle({1.0f, 0.0f, 0.0f, 0.5f}, {x + drawX, y + drawY}, scale * radius);
}

} // namespace com::velk::core::physics
