/*
 * Steps the interactive widget, the door and the lock one update at a time and compares each state
 * with values worked out by hand. Tests of motion alone build their items with a null sprite; the
 * drawing tests take sprites from the fixture, render one frame and read back where the quad
 * landed and which sheet frame it sampled. Update calls serve as the clock, so the expected
 * sequences depend on exactly how many are made before each check. Y grows downwards: a negative
 * yOffset or speed means upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "core/misc/Math.h"

using namespace com::velk::testing::widgets;
using com::velk::core::misc::Math;
using com::velk::quillmoor::scenes::game::common::ItemDoor;
using com::velk::quillmoor::scenes::game::common::ItemInteractive;
using com::velk::quillmoor::scenes::game::common::ItemLock;

TEST(ItemInteractive, JumpRisesForTenFramesAndIsBackAtRestAfterTwenty) {
    ItemInteractive item(nullptr);
    item.jump();
    EXPECT_TRUE(item.isJumping());
    // A jump sets the speed to -5, and each update adds 0.5 before moving, so the first one gives
    // speed -4.5 and offset -4.5, the second -4 and -8.5. Update 19 lands exactly on 0 still
    // carrying 4.5; update 20 clears that speed.
    const float speeds[] = {-4.5f, -4, -3.5f, -3, -2.5f, -2, -1.5f, -1, -0.5f, 0,
                            0.5f,  1,  1.5f,  2,  2.5f,  3,  3.5f,  4,  4.5f,  0};
    const float offsets[] = {-4.5f, -8.5f, -12, -15, -17.5f, -19.5f, -21, -22, -22.5f, -22.5f,
                             -22,   -21,   -19.5f, -17.5f, -15, -12, -8.5f, -4.5f, 0, 0};
    for (int i = 0; i < 20; ++i) {
        item.update();
        SCOPED_TRACE("update " + std::to_string(i + 1));
        EXPECT_EQ(item.getYSpeed(), speeds[i]);
        // Exact comparison works because every value is a multiple of 0.5, which a float holds
        // without rounding.
        EXPECT_EQ(item.yOffset, offsets[i]);
        // At the top of the hop the speed is 0 for one update, and so is isJumping.
        EXPECT_EQ(item.isJumping(), i != 9 && i != 19);
        EXPECT_EQ(item.xOffset, 0.0f);
    }
    item.update();
    EXPECT_EQ(item.yOffset, 0.0f);
    EXPECT_FALSE(item.isJumping());
}

TEST(ItemInteractive, JumpIsRefusedInTheAirUnlessShakingAndForceJumpAlwaysHops) {
    ItemInteractive item(nullptr);
    item.jump();
    for (int i = 0; i < 3; ++i) {
        item.update();
    }
    ASSERT_EQ(item.yOffset, -12.0f);
    item.jump(); // in the air: no new push
    // The fall simply continues: -3.5 + 0.5 = -3, and -12 - 3 = -15. An accepted jump would have
    // given speed -4.5 here.
    item.update();
    EXPECT_EQ(item.getYSpeed(), -3.0f);
    EXPECT_EQ(item.yOffset, -15.0f);

    // The push replaces the current speed instead of adding to it: -5 + 0.5 = -4.5, and the hop
    // goes on from the height already reached, -15 - 4.5 = -19.5.
    item.forceJump();
    item.update();
    EXPECT_EQ(item.getYSpeed(), -4.5f);
    EXPECT_EQ(item.yOffset, -19.5f);

    // A shake in the air allows a jump, which ends the shake.
    item.shake(ItemInteractive::SHAKE_TIME);
    ASSERT_TRUE(item.isShaken());
    item.jump();
    EXPECT_FALSE(item.isShaken());
    EXPECT_EQ(item.getYSpeed(), -5.0f);
}

TEST(ItemInteractive, ShakeJittersOnEveryOtherFrameThenTheWidgetFallsBackToRest) {
    // A fixed seed keeps the random jitter the same on every run, so the change pattern below is
    // repeatable.
    Math::seed(7);
    ItemInteractive item(nullptr);
    item.shake(ItemInteractive::SHAKE_TIME);
    float lastX = item.xOffset;
    float lastY = item.yOffset;
    std::string changes;
    for (int i = 0; i < ItemInteractive::SHAKE_TIME; ++i) {
        EXPECT_TRUE(item.isShaken());
        item.update();
        // Both axes must differ from the previous update to count as a jitter.
        const bool changed = item.xOffset != lastX && item.yOffset != lastY;
        changes += changed ? '#' : '.';
        EXPECT_LE(std::abs(item.xOffset), 3.0f);
        EXPECT_LE(std::abs(item.yOffset), 3.0f);
        lastX = item.xOffset;
        lastY = item.yOffset;
    }
    EXPECT_EQ(changes, ".#.#.#.#.#.#.#.#.#.#");
    EXPECT_FALSE(item.isShaken());
    EXPECT_EQ(item.getYSpeed(), 0.0f); // the shake does not move the widget by itself

    // Left below its rest line it falls back under gravity; above it, it is set back at once.
    struct Case {
        float left;
        std::vector<float> then;
    };
    // With offset -2 the speed grows by 0.5 an update: -2 + 0.5 = -1.5, then -1.5 + 1 = -0.5, then
    // 1.5 more would pass the rest line and is cut to 0. An offset of +2 goes to 0 in a single
    // update.
    for (const Case& c : {Case{2.0f, {0.0f}}, Case{-2.0f, {-1.5f, -0.5f, 0.0f}}}) {
        // Running a two-update shake to its end first means no later jitter overwrites the offset
        // set by hand.
        item.shake(2);
        item.update();
        item.update();
        item.yOffset = c.left;
        for (float expected : c.then) {
            item.update();
            EXPECT_EQ(item.xOffset, 0.0f);
            EXPECT_EQ(item.yOffset, expected) << "left at " << c.left;
        }
        // A landing that would overshoot is stopped in the same update, unlike the full hop, which
        // meets 0 exactly and keeps its speed one update longer.
        EXPECT_FALSE(item.isJumping()) << "left at " << c.left;
    }
}

using ItemDoorDraw = WidgetsFixture;

TEST(ItemDoor, OpeningAndClosingReachTheirBoundsAfterAtMostOneOvershoot) {
    for (float maxOpenK : {1.0f, 0.8f, 0.35f}) {
        SCOPED_TRACE(maxOpenK);
        ItemDoor door(nullptr, true, false, 0.0f);
        door.maxOpenK = maxOpenK;
        door.open();
        float previous = door.openK;
        int steps = 0;
        // Exact equality is intended, as the door must settle on the bound itself; the cap of 100
        // keeps a door that never arrives from hanging the test.
        while (door.openK != maxOpenK && steps < 100) {
            door.update();
            ++steps;
            if (door.openK > maxOpenK) {
                EXPECT_LT(door.openK - maxOpenK, door.speed);
            } else if (door.openK < maxOpenK) {
                EXPECT_GT(door.openK, previous);
            }
            previous = door.openK;
        }
        EXPECT_EQ(door.openK, maxOpenK);
        // The division counts the whole steps; the extra two allow for a last partial step and for
        // the update that pulls an overshoot back.
        EXPECT_LE(steps, static_cast<int>(maxOpenK / door.speed) + 2);
        door.update();
        EXPECT_EQ(door.openK, maxOpenK);

        door.close();
        steps = 0;
        while (door.openK != 0.0f && steps < 100) {
            door.update();
            ++steps;
            EXPECT_GT(door.openK, -door.speed);
        }
        EXPECT_EQ(door.openK, 0.0f);
        EXPECT_LE(steps, static_cast<int>(maxOpenK / door.speed) + 2);
    }

    ItemDoor built(nullptr, false, true, 0.2f);
    EXPECT_EQ(built.openK, 1.0f);
    EXPECT_TRUE(built.opened);
}

TEST_F(ItemDoorDraw, TheLeafTurnsAroundItsHingeAndShowsItsOpenedSidePastHalfWay) {
    // The door leaf is 100 x 160; its hinge is drawn at (200, 100).
    struct Case {
        bool leftAlign;
        float pivotOffset;
        float openK;
        int openedDoorOffset;
        float left, right;
        int frame;
    };
    // The drawn width is 100 * |1 - 2 * openK|, and past one half the leaf lies on the other side
    // of the hinge. At 0.75 it is 50 wide and spans 150..200; the opened offset of 10 moves that
    // to 160..210. A pivot of 0.3 puts the hinge 30 units into the leaf, so the shut door starts
    // at 170. At exactly 0.5 the quad has no width but is still drawn, with the shut frame.
    const Case cases[] = {
        {true, 0.0f, 0.0f, 0, 200, 300, 0},     {true, 0.0f, 0.25f, 0, 200, 250, 0},
        {true, 0.0f, 0.75f, 0, 150, 200, 1},    {true, 0.0f, 0.75f, 10, 160, 210, 1},
        {true, 0.0f, 1.0f, 0, 100, 200, 1},     {true, 0.3f, 0.0f, 0, 170, 270, 0},
        // Hinge at 90 % of the width, measured from the right edge.
        {false, 0.1f, 0.0f, 0, 110, 210, 0},    {false, 0.1f, 0.25f, 0, 155, 205, 0},
        {false, 0.1f, 1.0f, 0, 190, 290, 1},    {false, 0.1f, 0.5f, 0, 200, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leftAlign ? "left" : "right") + " pivot " + std::to_string(c.pivotOffset) +
                     " openK " + std::to_string(c.openK) + " offset " + std::to_string(c.openedDoorOffset));
        ItemDoor door(doorSprite.get(), c.leftAlign, false, c.pivotOffset);
        // Set directly, so the geometry is checked without depending on the opening animation.
        door.openK = c.openK;
        const auto quads = drawFrame([&](auto& cv) { door.draw(cv, 200.0f, 100.0f, 0, 1, c.openedDoorOffset); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(quads[0].left, c.left, 0.01f);
        EXPECT_NEAR(quads[0].right, c.right, 0.01f);
        EXPECT_NEAR(quads[0].top, 100.0f, 0.01f);
        EXPECT_NEAR(quads[0].height(), 160.0f, 0.01f);
        EXPECT_EQ(frameOf(quads[0], *doorSprite.get()), c.frame);
    }

    // A shake moves the whole leaf; a door without a sprite draws nothing.
    ItemDoor door(doorSprite.get(), true, false, 0.0f);
    door.xOffset = 3.0f;
    door.yOffset = -2.0f;
    auto quads = drawFrame([&](auto& cv) { door.draw(cv, 200.0f, 100.0f, 0, 1); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].left, 203.0f, 0.01f);
    EXPECT_NEAR(quads[0].top, 98.0f, 0.01f);
    ItemDoor bare(nullptr, true, false, 0.0f);
    EXPECT_TRUE(drawFrame([&](auto& cv) { bare.draw(cv, 200.0f, 100.0f, 0, 1); }).empty());
}

using ItemLockDraw = WidgetsFixture;

TEST_F(ItemLockDraw, UnlockedLockShowsTenFramesThenBlinksInThreesAndIsGoneAfterForty) {
    // From the frame of the unlock (40 frames left) to the end (0 left): # shown, . hidden.
    const std::string expected = "##########" ".###...###...###...###...###...";
    for (int framesCount : {1, 2}) {
        SCOPED_TRACE("frames " + std::to_string(framesCount));
        ItemLock lock(lockSprite.get(), framesCount, false);
        auto shut = drawFrame([&](auto& cv) { lock.draw(cv, 10.0f, 20.0f); });
        ASSERT_EQ(shut.size(), 1u);
        EXPECT_EQ(frameOf(shut[0], *lockSprite.get()), 0);

        lock.unlock();
        std::string seen;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The first picture is taken before any update, so 41 pictures need only 40 updates.
            if (i > 0) {
                lock.update();
            }
            const auto quads = drawFrame([&](auto& cv) { lock.draw(cv, 10.0f, 20.0f); });
            EXPECT_EQ(lock.allowShowLock(), !quads.empty());
            seen += quads.empty() ? '.' : '#';
            if (!quads.empty()) {
                // The opened look, when the sheet has one.
                EXPECT_EQ(frameOf(quads[0], *lockSprite.get()), framesCount >= 2 ? 1 : 0);
                EXPECT_NEAR(quads[0].left, 10.0f, 0.01f);
                EXPECT_NEAR(quads[0].top, 20.0f, 0.01f);
            }
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(lock.getTime(), 0);
        // The countdown must stay finished: further updates may not bring the lock back.
        for (int i = 0; i < 50; ++i) {
            lock.update();
            EXPECT_FALSE(lock.allowShowLock());
        }
    }
}

TEST(ItemLock, ALockBuiltUnlockedIsHiddenUntilUnlockRestartsItsBlink) {
    ItemLock lock(nullptr, 2, true);
    EXPECT_FALSE(lock.allowShowLock());
    lock.update();
    EXPECT_FALSE(lock.allowShowLock());
    // Unlocking again is not ignored on a lock that is already open; it starts the full countdown
    // of 40.
    lock.unlock();
    EXPECT_TRUE(lock.allowShowLock());
    EXPECT_EQ(lock.getTime(), 40);

    // A shut lock is always shown, and shakes and hops like any widget.
    ItemLock shut(nullptr, 2, false);
    shut.jump();
    shut.update();
    EXPECT_TRUE(shut.allowShowLock());
    EXPECT_EQ(shut.yOffset, -4.5f);
}
