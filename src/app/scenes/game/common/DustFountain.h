#pragma once

#include <vector>

#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A small dust plume: particles start at the origin one every few frames, drift up and sideways and
// grow while they live.
class DustFountain {
public:
    DustFountain(const core::graphics::SimpleSprite* sprite, core::misc::Vector2 startSpeed, int maxItems);
    virtual ~DustFountain() = default;
    DustFountain(const DustFountain&) = delete;
    DustFountain& operator=(const DustFountain&) = delete;

    virtual void update();
    virtual void draw(core::graphics::GameCanvas& canvas, float x, float y);

    const std::vector<core::misc::PhysicsObject>& points() const { return dustPoints; }

private:
    const core::graphics::SimpleSprite* sprite;
    // A particle lives while its liveTime is above 0.
    std::vector<core::misc::PhysicsObject> dustPoints;
    core::misc::Vector2 startSpeed;

public:
    // Frames until the next particle may start.
    int dustTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
