#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"
#include "core/physics/PhysicsFixtures.h"

namespace com::velk::testing {

// A tray of balls dropped onto a generated hit map: a flat floor between two 45-degree slopes.
// step() runs the world, draw() shows it through the world's debug view, e.g. for a screenshot:
//     PhysicsDemo demo; demo.step(300); canvas.beginDraw(); demo.draw(canvas, 240, 200); canvas.endDraw();
class PhysicsDemo {
public:
    static constexpr int MAP_WIDTH = 320;
    static constexpr int MAP_HEIGHT = 200;
    static constexpr int FLOOR_ROW = 160;
    static constexpr int SLOPE_WIDTH = 80;
    static constexpr int BALL_RADIUS = 12;
    static constexpr const char* MAP_NAME = "demo_map";

    // First solid row of a map column.
    static int floorTop(int col) {
        return FLOOR_ROW - std::max(0, SLOPE_WIDTH - col) - std::max(0, col - (MAP_WIDTH - SLOPE_WIDTH));
    }

    explicit PhysicsDemo(int ballCount = 7)
        : atlas(makeHitMapAtlas(MAP_NAME, MAP_WIDTH, MAP_HEIGHT,
                                [](int col, int row) { return row >= floorTop(col) ? 255 : 0; })),
          physics(std::make_unique<core::physics::SimplePhysics>(atlas.get(), MAP_NAME, 0, 0)) {
        for (int i = 0; i < ballCount; ++i) {
            // Spread over the whole width, some over the slopes, staggered so they meet on the way down.
            const float x = 30.0f + static_cast<float>(i % 7) * 43.0f;
            const float y = 20.0f + static_cast<float>(i % 2) * 18.0f - static_cast<float>(i / 7) * 30.0f;
            balls.push_back(std::make_unique<core::physics::PhysicsBall>(x, y, BALL_RADIUS));
            physics->addBall(balls.back().get());
        }
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            physics->update();
        }
    }

    void draw(core::graphics::GameCanvas& canvas, float drawX, float drawY) const {
        physics->draw(canvas, drawX, drawY);
    }

    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
    std::unique_ptr<core::physics::SimplePhysics> physics;
    std::vector<std::unique_ptr<core::physics::PhysicsBall>> balls;
};

} // namespace com::velk::testing
