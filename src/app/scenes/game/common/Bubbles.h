#pragma once

#include <array>
#include <optional>

#include "core/misc/PhysicsObject.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// Rising bubbles that burst at a given height. The sprite's last frame is the burst.
class Bubbles {
public:
    static constexpr int MAX_BUBBLES = 20;
    // Frames a burst stays on screen after the one it bursts in.
    static constexpr int BURST_TIME = 3;
    static constexpr float DEFAULT_X_SPEED = 0.5f;
    static constexpr float DEFAULT_Y_SPEED = -5.0f;

    explicit Bubbles(const core::graphics::SimpleSprite* sprite);
    virtual ~Bubbles() = default;
    Bubbles(const Bubbles&) = delete;
    Bubbles& operator=(const Bubbles&) = delete;

    // Takes the last free slot; nothing when all are in use.
    void addBubble(int x, int y, float scale);
    void update();
    void draw(core::graphics::GameCanvas& canvas, float x, float y);

    int count() const;
    // The bubble in a slot, null when the slot is free.
    const core::misc::PhysicsObject* bubbleAt(int slot) const;

protected:
    int burstFrame() const;

    const core::graphics::SimpleSprite* sprite;
    // A bubble's `active` is true while it rises, false once it has burst; `liveTime` counts the burst.
    std::array<std::optional<core::misc::PhysicsObject>, MAX_BUBBLES> bubbles;

public:
    // Largest sideways drift.
    float xSpeed = DEFAULT_X_SPEED;
    // Rise per frame.
    float ySpeed = DEFAULT_Y_SPEED;
    // The burst line.
    int minY = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
