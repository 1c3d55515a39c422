/*
 * Steps a small 2D world in which balls fall onto a bitmap of solid cells and onto walls, and push
 * each other apart. The constructor tries to build the bitmap from the alpha channel of an atlas
 * region; if that fails, the world runs without it. Each update() first corrects linked pairs,
 * then moves the balls, then separates overlapping ones, and finally settles ground contact, rest
 * and rotation. Positions and speeds live in the balls themselves, so each stage works on what the
 * one before it left there. The two point queries, for walls and for the map, change nothing.
 */
#include "core/physics/SimplePhysics.h"

#include <algorithm>
#include <cmath>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"
#include "platform/Log.h"
#include "platform/RenderDevice.h"

namespace com::velk::core::physics {

using misc::Common;
using misc::Math;

namespace {

constexpr float HALF_PI = 1.5707964f;
// Share of a link's length error that becomes speed in one sub-step: a link 10 units too long
// gives each ball 0.5 towards the other.
constexpr float LINK_PULL = 0.05f;
constexpr misc::Color MAP_DEBUG_COLOR{0.0f, 1.0f, 0.0f, 0.5f};

// Every how many map cells the debug view draws one, at least 2; a zero scale would give infinity.
int debugStep(float mapScale, int cells) {
    // A scale of 0.5 gives a step of 10 cells and a scale of 1 gives 5, while a scale of 4 gives
    // 1.25, which is raised to 2.
    const float step = Math::max(2.0f, 5.0f / mapScale);
    const float most = static_cast<float>(std::max(2, cells));
    // The cap comes before the cast because converting infinity to int is undefined.
    return static_cast<int>(std::trunc(Math::min(step, most)));
}

} // namespace

SimplePhysics::SimplePhysics(const graphics::TexturesAtlas* texturesAtlas, const std::string& textureName, int mapX,
                             int mapY)
    : mapX(mapX), mapY(mapY) {
    if (texturesAtlas == nullptr) {
        return;
    }
    // From here on a failure is logged and the constructor returns normally, leaving hasHitMap()
    // false.
    const platform::Texture* texture = texturesAtlas->getTexture().get();
    if (texture == nullptr) {
        platform::Log::line("Incorrect texture atlas: " + textureName);
        return;
    }
    const graphics::TextureSettings* region = texturesAtlas->getTextureSettings(textureName);
    if (region == nullptr) {
        platform::Log::line("Incorrect texture: " + textureName);
        return;
    }
    if (!setHitMap(*texture, *region)) {
        platform::Log::line("Incorrect hit map: " + textureName);
    }
}

bool SimplePhysics::setHitMap(const platform::Texture& texture, const graphics::TextureSettings& region) {
    // The old map goes first, so every failed return below leaves an empty map and not a stale
    // one.
    hitMap.clear();
    hitMapRows = 0;
    hitMapColumns = 0;
    const int w = region.width;
    const int h = region.height;
    // Only a rectangle that lies inside the picture is read; anything else is a broken region table.
    if (w <= 0 || h <= 0 || region.x < 0 || region.y < 0 || region.x > texture.width() - w ||
        region.y > texture.height() - h) {
        // The size is subtracted from the picture's instead of being added to the offset, so a
        // very large offset cannot overflow the sum.
        return false;
    }
    const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const std::vector<std::uint8_t> pixels = texture.readPixels(region.x, region.y, w, h);
    // Four bytes per cell are expected; any other length would make the loop below read past the
    // end or use shifted data.
    if (pixels.size() != cells * 4) {
        return false;
    }
    // The device gives rows from the picture's top, which is the map's row 0.
    hitMap.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        // Alpha is the fourth byte of a pixel: 127 gives 0.498 and stays empty, 128 gives 0.502
        // and is solid. In a region 3 wide, cell 4 is row 1, column 1, and its alpha is byte 19.
        hitMap[i] = static_cast<float>(pixels[i * 4 + 3]) / 255.0f > 0.5f ? 1 : 0;
    }
    hitMapRows = h;
    hitMapColumns = w;
    return true;
}

bool SimplePhysics::getHitMap(int row, int col) const {
    if (row < 0 || col < 0 || row >= hitMapRows || col >= hitMapColumns) {
        return false;
    }
    // Cells are stored row by row, and the casts come before the product so that it is computed in
    // size_t. With no map the row count is 0, so the test above has already returned.
    return hitMap[static_cast<std::size_t>(row) * static_cast<std::size_t>(hitMapColumns) +
                  static_cast<std::size_t>(col)] != 0;
}

void SimplePhysics::addBall(PhysicsBall* ball) {
    if (ball == nullptr || getBallIndex(ball) != -1) {
        return;
    }
    ball->physics = this;
    // A ball without its own gravity takes the world's at the moment it is added, with sine and
    // cosine worked out once here.
    if (!ball->gravityDefined) {
        ball->gravity = gravity;
        ball->gravityAngle = gravityAngle;
        ball->gravitySin = std::sin(gravityAngle);
        ball->gravityCos = std::cos(gravityAngle);
    }
    // Removing a ball does not lower the counter, so ids grow in add order and a ball added again
    // gets a new one. checkLinks() needs them distinct, because it skips a partner whose id is not
    // larger.
    ball->id = ballId++;
    balls.push_back(ball);
}

void SimplePhysics::removeBall(PhysicsBall* ball) {
    const int index = getBallIndex(ball);
    if (index != -1) {
        // Takes out the pointer and closes the gap, so later balls change index but keep their id.
        // The ball itself is not deleted.
        balls.erase(balls.begin() + index);
    }
}

void SimplePhysics::addWall(PhysicsWall* wall) {
    if (wall == nullptr || getWallIndex(wall) != -1) {
        return;
    }
    wall->physics = this;
    wall->id = wallId++;
    walls.push_back(wall);
}

void SimplePhysics::removeWall(PhysicsWall* wall) {
    const int index = getWallIndex(wall);
    if (index != -1) {
        walls.erase(walls.begin() + index);
    }
}

int SimplePhysics::getBallIndex(const PhysicsBall* ball) const {
    const auto it = std::find(balls.begin(), balls.end(), ball);
    return it == balls.end() ? -1 : static_cast<int>(it - balls.begin());
}

int SimplePhysics::getWallIndex(const PhysicsWall* wall) const {
    const auto it = std::find(walls.begin(), walls.end(), wall);
    return it == walls.end() ? -1 : static_cast<int>(it - walls.begin());
}

// Both balls get the link, since checkLinks() handles a pair from whichever ball has the smaller
// id.
void SimplePhysics::linkBalls(PhysicsBall* ball1, PhysicsBall* ball2, int distance) {
    if (ball1 == nullptr || ball2 == nullptr) {
        return;
    }
    ball1->linkedBall = ball2;
    ball1->linkDistance = distance;
    ball2->linkedBall = ball1;
    ball2->linkDistance = distance;
}

// The stages run in separate loops so that every ball has moved before pairs are compared, and the
// ground and rest steps see positions after the pushes. Balls must not be added or removed while
// these loops run, as that would invalidate their iterators.
void SimplePhysics::update() {
    const int iterations = static_cast<int>(UPDATE_ITERATIONS);
    for (int i = 0; i < iterations; ++i) {
        checkLinks();
        for (PhysicsBall* ball : balls) {
            ball->update(i == 0);
        }
        ballsCollision();
        for (PhysicsBall* ball : balls) {
            ball->moveBallFromGround();
            ball->checkForStopped();
            ball->updateRotation();
            // View coordinates are refreshed once, after the last sub-step. With a single
            // iteration the same pass is both first and last.
            if (i == iterations - 1) {
                ball->updateViewCoords();
            }
        }
    }
}

void SimplePhysics::checkLinks() {
    for (PhysicsBall* ball : balls) {
        PhysicsBall* partner = ball->linkedBall;
        // Each pair once, from the ball with the smaller id.
        if (partner == nullptr || partner->id <= ball->id) {
            continue;
        }
        // Measured before the balls are moved, because the pull below needs the original length
        // error.
        const float d = Common::distance(ball->x, ball->y, partner->x, partner->y);
        const float theta = Common::getAngle(ball->x, ball->y, partner->x, partner->y);
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        const float length = static_cast<float>(ball->linkDistance);
        const float midX = (ball->x + partner->x) / 2.0f;
        const float midY = (ball->y + partner->y) / 2.0f;
        // Both balls are set half the link length from their midpoint, which itself stays put, so
        // the distance is right at once and does not depend on mass.
        ball->x = midX - c * length / 2.0f;
        ball->y = midY - s * length / 2.0f;
        partner->x = midX + c * length / 2.0f;
        partner->y = midY + s * length / 2.0f;
        // Negative when the pair was too close, which turns the pull into a push apart.
        const float pull = (d - length) * LINK_PULL;
        ball->xSpeed += c * pull;
        ball->ySpeed += s * pull;
        partner->xSpeed -= c * pull;
        partner->ySpeed -= s * pull;
    }
}

// Visits each unordered pair once and resolves it at once, so later pairs see positions already
// shifted by earlier ones.
void SimplePhysics::ballsCollision() {
    const std::size_t count = balls.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            PhysicsBall& a = *balls[i];
            PhysicsBall& b = *balls[j];
            // checkLinks() sets the distance of linked balls; separating them here would work
            // against it when the link is shorter than their combined radii.
            if (a.linkedBall == &b || b.linkedBall == &a) {
                continue;
            }
            if (a.checkBallIgnored(b) || b.checkBallIgnored(a)) {
                continue;
            }
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            // The floor of 1 avoids dividing by zero for balls at the same point. There atan2(0,
            // 0) is 0, so a is pushed left and b right.
            const float dist = Math::max(1.0f, std::sqrt(dx * dx + dy * dy));
            const float reach = a.scale * a.radius + b.scale * b.radius;
            if (!(dist < reach)) {
                continue;
            }
            // Both speeds are read before either ball is changed, so the two responses below use
            // the same sum.
            const float va = b.allowPushBalls ? a.getSpeed() : 0.0f;
            const float vb = a.allowPushBalls ? b.getSpeed() : 0.0f;
            const float delta = std::atan2(dy, dx);
            // The extra 1 leaves a gap: with a reach of 20 and a distance of 15 the overlap is 6,
            // and the balls end up 21 apart.
            const float overlap = reach - dist + 1.0f;
            const float totalMass = a.mass + b.mass;
            // Two weightless balls share the speed evenly instead of dividing by zero.
            const float shareA = totalMass != 0.0f ? a.mass / totalMass : 0.5f;
            const float shareB = totalMass != 0.0f ? b.mass / totalMass : 0.5f;
            // The flag is the right to push the other ball, so b's flag decides whether a moves.
            // If both may push, each takes half the overlap; otherwise the pushed one takes all of
            // it.
            if (b.allowPushBalls) {
                // Replaces the old velocity instead of adding to it. With speeds 4 and 2 and equal
                // masses, v is 3, directed away from b and then scaled by a's ballFriction.
                const float v = (va + vb) * shareA;
                a.xSpeed = -dx / dist * v * a.ballFriction;
                a.ySpeed = -dy / dist * v * a.ballFriction;
                const float k = a.allowPushBalls ? 0.5f : 1.0f;
                a.x -= overlap * std::cos(delta) * k;
                a.y -= overlap * std::sin(delta) * k;
            }
            if (a.allowPushBalls) {
                const float v = (va + vb) * shareB;
                b.xSpeed = dx / dist * v * b.ballFriction;
                b.ySpeed = dy / dist * v * b.ballFriction;
                const float k = b.allowPushBalls ? 0.5f : 1.0f;
                b.x += overlap * std::cos(delta) * k;
                b.y += overlap * std::sin(delta) * k;
            }
            a.collision = true;
            b.collision = true;
            // A ball resting on another counts as standing on ground.
            const float downA = std::atan2(dy, dx) - HALF_PI;
            // The angle is 0 when b is straight below, as y grows downwards, and groundAngleK sets
            // the tolerance as a part of pi. With dx 3 and dy 4 it is about -0.64, inside the
            // 0.785 that a factor of 0.25 allows.
            if (-a.groundAngleK * Math::PI < downA && downA < a.groundAngleK * Math::PI) {
                a.inGround = true;
                a.groundAngle = downA;
            }
            // The same test seen from b, with the direction reversed.
            const float downB = std::atan2(-dy, -dx) - HALF_PI;
            if (-b.groundAngleK * Math::PI < downB && downB < b.groundAngleK * Math::PI) {
                b.inGround = true;
                b.groundAngle = downB;
            }
        }
    }
}

int SimplePhysics::checkWallCollision(float hitX, float hitY) const {
    for (const PhysicsWall* wall : walls) {
        if (wall->checkCollision(hitX, hitY)) {
            // Returns the id and not the index: once wall 0 is removed, the wall at index 0 has id
            // 1.
            return wall->id;
        }
    }
    return -1;
}

bool SimplePhysics::checkMapCollision(float x, float y) const {
    if (!hasHitMap()) {
        return false;
    }
    // Truncation toward zero, as the map was laid out; a zero scale gives NaN or infinity, which
    // fails the range test below.
    const float col = std::trunc((x - static_cast<float>(mapX)) / mapScaleX);
    const float row = std::trunc((y - static_cast<float>(mapY)) / mapScaleY);
    if (!(col >= 0.0f) || !(row >= 0.0f) || !(row < static_cast<float>(hitMapRows)) ||
        !(col < static_cast<float>(hitMapColumns))) {
        return false;
    }
    // The casts wait until the range is proved, since converting NaN or an out-of-range float to
    // int is undefined.
    return getHitMap(static_cast<int>(row), static_cast<int>(col));
}

void SimplePhysics::draw(graphics::GameCanvas& canvas, float drawX, float drawY) const {
    if (hasHitMap()) {
        const int sx = debugStep(mapScaleX, hitMapColumns);
        const int sy = debugStep(mapScaleY, hitMapRows);
        // Each rectangle covers the whole block of skipped cells, though only the block's first
        // cell is tested.
        const misc::Vector2 size{mapScaleX * static_cast<float>(sx), mapScaleY * static_cast<float>(sy)};
        for (int row = 0; row < hitMapRows; row += sy) {
            for (int col = 0; col < hitMapColumns; col += sx) {
                if (getHitMap(row, col)) {
                    canvas.drawColorRectangle(MAP_DEBUG_COLOR,
                                              {mapScaleX * static_cast<float>(col) + static_cast<float>(mapX) + drawX,
                                               mapScaleY * static_cast<float>(row) + static_cast<float>(mapY) + drawY},
                                              size);
                }
            }
        }
    }
    for (const PhysicsBall* ball : balls) {
        ball->draw(canvas, drawX, drawY);
    }
    for (const PhysicsWall* wall : walls) {
        wall->draw(canvas, drawX, drawY);
    }
}

} // namespace com::velk::core::physics
