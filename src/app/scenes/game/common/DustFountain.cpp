/*
 * Runs a fixed pool of particles: update moves the living ones and restarts a dead one when the
 * countdown has run out, and draw shows those still alive.
 */
#include "app/scenes/game/common/DustFountain.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Math;

DustFountain::DustFountain(const core::graphics::SimpleSprite* sprite, core::misc::Vector2 startSpeed, int maxItems)
    : sprite(sprite), dustPoints(static_cast<std::size_t>(Math::max(0, maxItems))), startSpeed(startSpeed) {}

void DustFountain::update() {
    dustTime -= 1;
    for (auto& p : dustPoints) {
        if (p.liveTime > 0) {
            p.liveTime -= 1;
            // Closes a tenth of the gap each frame: from 0.1 towards 0.5 the first step gives
            // 0.14.
            p.scale += (p.targetScale - p.scale) * 0.1f;
            p.x += p.speedX;
            p.y -= 1.0f;
        } else if (dustTime < 0) {
            p.x = 0.0f;
            p.y = 0.0f;
            p.speedX = startSpeed.x + 0.5f - Math::random();
            p.scale = 0.1f;
            p.targetScale = 0.4f + 0.6f * Math::random();
            p.liveTime = static_cast<int>(Math::random() * 35.0f) + 40;
            // No longer below 0, so no other slot starts in this pass. From 1 to 3 it must drop to
            // -1, so the next start is at least 2 to 4 updates away.
            dustTime = static_cast<int>(Math::random() * 3.0f) + 1;
        }
    }
}

void DustFountain::draw(core::graphics::GameCanvas& canvas, float x, float y) {
    if (sprite == nullptr) {
        return;
    }
    for (const auto& p : dustPoints) {
        if (p.liveTime > 0) {
            sprite->draw(canvas, x + p.x, y + p.y, p.frame, {p.scale, p.scale}, 0.0f, {0.5f, 0.5f});
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
