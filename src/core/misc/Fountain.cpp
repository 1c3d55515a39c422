/*
 * Runs a fixed set of particle slots, each free for reuse once its liveTime is back at zero.
 * addItems() fills idle slots, update() moves the live ones by one step, and draw() paints them
 * around the given point. None of these grows the pool, so a burst that finds too few idle slots
 * is cut short.
 */
#include "core/misc/Fountain.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::core::misc {

Fountain::Fountain(graphics::SimpleSprite* sprite, int maxItems)
    : sprite(sprite), items(static_cast<std::size_t>(maxItems > 0 ? maxItems : 0)) {}

void Fountain::addItems(int count, Vector2 position, Vector2 speed) {
    for (auto& p : items) {
        if (p.liveTime != 0) {
            continue;
        }
        // With the defaults this gives 20 to 24 updates, since random() stays below 1 and the cast
        // drops the fraction.
        p.liveTime = liveTime + static_cast<int>(Math::random() * static_cast<float>(liveTimeRandom));
        p.x = position.x;
        p.y = position.y;
        if (!fixedAngle) {
            p.angle = Math::random() * 360.0f;
        }
        if (speed.x == 0.0f && speed.y == 0.0f) {
            p.speedX = 3.0f - Math::random() * 6.0f;
            p.speedY = -1.0f - Math::random() * 4.0f;
        } else {
            p.speedX = speed.x;
            p.speedY = speed.y;
        }
        const int frames = sprite ? sprite->getTotalFrames() : 0;
        p.frame = static_cast<int>(Math::random() * static_cast<float>(frames));
        if (count == 1) {
            break;
        }
        count -= 1;
    }
}

void Fountain::update() {
    for (auto& p : items) {
        if (p.liveTime <= 0) {
            continue;
        }
        p.liveTime -= 1;
        p.x += p.speedX;
        p.y += p.speedY;
        // Like p.y, maxY is measured from the draw point; -1 turns the limit off.
        if (maxY != -1 && p.y > static_cast<float>(maxY)) {
            p.liveTime = 0;
        }
        if (fixedAngle) {
            p.angle = Math::atan2(p.speedY, p.speedX) * 180.0f / Math::PI;
        } else {
            p.angle += p.speedAngle;
        }
        // Added after the move, so it acts from the next step: with the default mass a speedY of
        // -1 becomes -0.8.
        p.speedY += mass;
    }
}

void Fountain::draw(graphics::GameCanvas& canvas, float x, float y) {
    if (!sprite) {
        return;
    }
    for (const auto& p : items) {
        if (p.liveTime > 0) {
            sprite->draw(canvas, x + p.x, y + p.y, p.frame, {1.0f, 1.0f}, p.angle, {0.5f, 0.5f});
        }
    }
}

} // namespace com::velk::core::misc
