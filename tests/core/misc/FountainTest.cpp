/*
 * Throws sparks from a fixed pool and checks how they start, move and die. addItems wakes idle
 * entries, those with liveTime 0, in pool order; update moves and ages the live ones; draw leaves
 * out the dead, whose entries can be thrown again. The tests compare the pool itself with the
 * draws the headless device recorded. Lives and throws are partly random, so each test seeds the
 * generator first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessTexture.h"

using namespace com::velk;
using core::misc::Fountain;
using core::misc::Math;
using core::misc::Vector2;

namespace {

// The member order matters: the canvas is built from the host, which must exist first. The fixture
// owns the sprite and a Fountain gets only its raw pointer, so a fountain must not be used after
// the fixture is gone.
class FountainTest : public ::testing::Test {
protected:
    FountainTest() : canvas(host, 800, 640) {
        atlas = std::make_shared<core::graphics::TexturesAtlas>("sparks");
        atlas->addTextureSettings("spark", 0, 0, 32, 8);
        atlas->setTextureAtlas(std::make_shared<platform::headless::HeadlessTexture>(
            platform::PngImage{32, 8, std::vector<std::uint8_t>(32 * 8 * 4, 255)}));
        sprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "spark", 4, 1);
    }

    // One spark makes one draw, so the count for the frame is the number of sparks shown.
    int drawn(Fountain& f) {
        host.device.beginFrame(800, 640);
        canvas.beginDraw();
        f.draw(canvas, 100, 100);
        const auto n = static_cast<int>(host.device.draws().size());
        canvas.endDraw();
        return n;
    }

    static int alive(const Fountain& f) {
        int n = 0;
        for (const auto& p : f.items) {
            n += p.liveTime > 0 ? 1 : 0;
        }
        return n;
    }

    platform::headless::HeadlessHost host;
    core::graphics::GameCanvas canvas;
    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
    std::unique_ptr<core::graphics::SimpleSprite> sprite;
};

} // namespace

TEST_F(FountainTest, StartsIdleParticlesInPoolOrderWithRandomUpwardThrows) {
    Math::seed(21);
    Fountain f(sprite.get(), 20);
    // A zero speed asks for a random throw. y grows downwards, so the negative speedY checked
    // below sends a spark up.
    f.addItems(5, {10, 20}, {0, 0});
    for (std::size_t i = 0; i < f.items.size(); ++i) {
        const auto& p = f.items[i];
        SCOPED_TRACE(i);
        if (i >= 5) {
            EXPECT_EQ(p.liveTime, 0);
            continue;
        }
        EXPECT_GE(p.liveTime, 20);
        EXPECT_LE(p.liveTime, 24);
        EXPECT_EQ(p.x, 10.0f);
        EXPECT_EQ(p.y, 20.0f);
        EXPECT_GE(p.speedX, -3.0f);
        EXPECT_LE(p.speedX, 3.0f);
        EXPECT_LE(p.speedY, -1.0f);
        EXPECT_GE(p.speedY, -5.0f);
        EXPECT_GE(p.frame, 0);
        EXPECT_LT(p.frame, 4);
    }
    f.addItems(0, {0, 0}, {1, 2}); // every idle one, with the given speed
    EXPECT_EQ(alive(f), 20);
    EXPECT_EQ(f.items[19].speedX, 1.0f);
    EXPECT_EQ(f.items[19].speedY, 2.0f);
    EXPECT_EQ(f.items[0].x, 10.0f); // live particles are left alone
    // Nothing is idle now, so the three asked for are dropped rather than replacing live sparks.
    f.addItems(3, {0, 0}, {0, 0});
    EXPECT_EQ(alive(f), 20);
    EXPECT_EQ(drawn(f), 20);
}

TEST_F(FountainTest, ParticlesMoveThenFallAndDieBelowTheFloor) {
    Math::seed(1);
    Fountain f(sprite.get(), 2);
    f.fixedAngle = true;
    f.maxY = 100;
    f.addItems(1, {0, 95}, {1, 6});
    // Entry 0 is already live, so this throw lands in items[1].
    f.addItems(1, {0, 0}, {1, -2});
    EXPECT_EQ(drawn(f), 2);
    f.update();
    // The first moved from 95 to 101, past the floor: dead at once and not drawn.
    EXPECT_EQ(f.items[0].liveTime, 0);
    EXPECT_EQ(drawn(f), 1);
    // The second moved with its old speed, then gravity applied.
    EXPECT_FLOAT_EQ(f.items[1].y, -2.0f);
    EXPECT_FLOAT_EQ(f.items[1].speedY, -1.8f);
    // atan2(-2, 1) is about -63.43 degrees; the speed after gravity, -1.8, would give about -60.95
    // instead.
    EXPECT_NEAR(f.items[1].angle, -63.434948f, 1e-3f); // the direction it moved in
    f.update();
    EXPECT_FLOAT_EQ(f.items[1].y, -3.8f);
}

TEST_F(FountainTest, ALifeRunsOutAfterItsSteps) {
    Math::seed(2);
    Fountain f(sprite.get(), 1);
    // Without the random part a life is exactly three updates, and the third leaves the spark
    // idle.
    f.liveTimeRandom = 0;
    f.liveTime = 3;
    f.addItems(1, {0, 0}, {0, 0});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(alive(f), 1);
        f.update();
    }
    EXPECT_EQ(alive(f), 0);
    EXPECT_EQ(drawn(f), 0);
    f.addItems(1, {0, 0}, {0, 0}); // the spent particle can be thrown again
    EXPECT_EQ(alive(f), 1);
}
