/*
 * Keeps bubbles in a fixed set of slots. addBubble fills a free slot, update moves and grows the
 * bubble until it passes minY, then shows the burst frame for a while and frees the slot, and draw
 * places them relative to the given origin.
 */
#include "app/scenes/game/common/Bubbles.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Math;
using core::misc::PhysicsObject;

Bubbles::Bubbles(const core::graphics::SimpleSprite* sprite) : sprite(sprite) {}

int Bubbles::burstFrame() const {
    return sprite != nullptr ? sprite->getTotalFrames() - 1 : 0;
}

void Bubbles::addBubble(int x, int y, float scale) {
    // When every slot is taken the new bubble is simply dropped.
    for (int i = MAX_BUBBLES - 1; i >= 0; --i) {
        auto& slot = bubbles[static_cast<std::size_t>(i)];
        if (slot) {
            continue;
        }
        PhysicsObject bubble(static_cast<float>(x), static_cast<float>(y), 0.0f);
        bubble.active = true;
        bubble.scale = 0.0f;
        bubble.targetScale = scale;
        // Any frame but the burst.
        bubble.frame = Math::max(0, static_cast<int>(Math::random() * static_cast<float>(burstFrame())));
        // The factor runs from 1 down to -1, so a random 0.25 gives half of xSpeed and 0.75 the
        // same speed the other way.
        bubble.speedX = xSpeed * (1.0f - 2.0f * Math::random());
        slot = bubble;
        return;
    }
}

void Bubbles::update() {
    for (auto& slot : bubbles) {
        if (!slot) {
            continue;
        }
        PhysicsObject& b = *slot;
        if (b.active) {
            b.x += b.speedX;
            b.y += ySpeed;
        }
        // Each update closes a tenth of the gap: towards 1 the scale goes 0.1, 0.19, 0.271.
        b.scale += (b.targetScale - b.scale) * 0.1f;
        // A burst no longer moves, so it counts down even if the owner lowers the line meanwhile.
        if (!b.active) {
            // The slot is freed below 0, so a burst lasts BURST_TIME + 1 further updates.
            if (--b.liveTime < 0) {
                slot.reset();
            }
        } else if (b.y < static_cast<float>(minY)) {
            b.active = false;
            b.frame = burstFrame();
            b.liveTime = BURST_TIME;
        }
    }
}

void Bubbles::draw(core::graphics::GameCanvas& canvas, float x, float y) {
    if (sprite == nullptr) {
        return;
    }
    for (const auto& slot : bubbles) {
        if (slot) {
            sprite->draw(canvas, x + slot->x, y + slot->y, slot->frame, {slot->scale, slot->scale}, 0.0f, {0.5f, 0.5f});
        }
    }
}

int Bubbles::count() const {
    int n = 0;
    for (const auto& slot : bubbles) {
        n += slot ? 1 : 0;
    }
    return n;
}

const PhysicsObject* Bubbles::bubbleAt(int slot) const {
    if (slot < 0 || slot >= MAX_BUBBLES || !bubbles[static_cast<std::size_t>(slot)]) {
        return nullptr;
    }
    return &*bubbles[static_cast<std::size_t>(slot)];
}

} // namespace com::velk::quillmoor::scenes::game::common
