/*
 * Checks small decorative scene objects: a fly, a bird, a rope, rising bubbles and a dust
 * fountain. Behaviour tests build an object without a picture, seed the random generator where
 * chance is involved, step update() and check ranges and invariants frame by frame. Drawing tests
 * use the shared widgets fixture, which supplies the sprites and turns a draw into quads, so
 * positions, sizes and sheet frames can be compared with numbers worked out by hand. The y axis
 * points down throughout, so rising means a falling y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "app/scenes/game/common/Bubbles.h"
#include "app/scenes/game/common/DustFountain.h"
#include "app/scenes/game/common/ItemBird.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/ItemSpring.h"
#include "core/misc/Math.h"

using namespace com::velk::testing::widgets;
using com::velk::core::misc::Math;
using com::velk::quillmoor::scenes::game::common::Bubbles;
using com::velk::quillmoor::scenes::game::common::DustFountain;
using com::velk::quillmoor::scenes::game::common::ItemBird;
using com::velk::quillmoor::scenes::game::common::ItemFly;
using com::velk::quillmoor::scenes::game::common::ItemSpring;

TEST(ItemFly, OrbitsStayWithinTheirEllipseAndCoverIt) {
    for (int mode : {ItemFly::MODE_ELLIPSE, ItemFly::MODE_FIGURE, ItemFly::MODE_RANDOM}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Math::seed(21);
        ItemFly fly(nullptr);
        // With a single entry in the list, setMode() can pick only this mode, and later automatic
        // changes have to stay in it. The call is needed because the constructor ran before the
        // list was replaced.
        fly.flyModes = {mode};
        fly.setMode();
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (int i = 0; i < 3000; ++i) {
            const float before = fly.xOffset;
            fly.update();
            ASSERT_EQ(fly.getFlyMode(), mode);
            EXPECT_LE(std::abs(fly.getTargetX()), 80);
            EXPECT_LE(std::abs(fly.getTargetY()), 40);
            // The direction is checked only on frames where the fly moved sideways; when x stays
            // the same, either value is accepted.
            if (fly.xOffset != before) {
                EXPECT_EQ(fly.motionDir, fly.xOffset > before ? 1 : -1);
            }
            minX = std::min(minX, fly.xOffset);
            maxX = std::max(maxX, fly.xOffset);
            minY = std::min(minY, fly.yOffset);
            maxY = std::max(maxY, fly.yOffset);
        }
        EXPECT_LE(maxX, 80.0f);
        EXPECT_GE(minX, -80.0f);
        EXPECT_LE(maxY, 40.0f);
        EXPECT_GE(minY, -40.0f);
        // The full width is 160 and the full height 80, so these spans ask for three quarters of
        // the one and more than half of the other.
        EXPECT_GT(maxX - minX, 120.0f) << "it wanders across most of its width";
        EXPECT_GT(maxY - minY, 50.0f);
    }
}

TEST(ItemFly, WithItsOrbitStoppedItHoversAtOnePointUntilTheModeChanges) {
    for (int mode : {ItemFly::MODE_ELLIPSE, ItemFly::MODE_FIGURE}) {
        Math::seed(4);
        ItemFly fly(nullptr);
        fly.flyModes = {mode};
        int guard = 0;
        // The direction is drawn at random, so the mode is set again until it comes out as 0, with
        // at most 100 tries.
        do {
            fly.setMode();
        } while (fly.getDir() != 0 && ++guard < 100);
        ASSERT_EQ(fly.getDir(), 0);
        const int modeTime = fly.getModeTime();
        ASSERT_GE(modeTime, 30);
        ASSERT_LT(modeTime, 90);
        // The target is read after one update, so it belongs to the new mode and not to the one
        // before.
        fly.update();
        const int tx = fly.getTargetX();
        const int ty = fly.getTargetY();
        // With the update above this makes modeTime - 1 updates, one short of the change of mode.
        // For a mode time of 30 that is 1 + 28 = 29.
        for (int i = 1; i < modeTime - 1; ++i) {
            fly.update();
            ASSERT_EQ(fly.getTargetX(), tx) << "frame " << i;
            ASSERT_EQ(fly.getTargetY(), ty) << "frame " << i;
        }
        // By then it has closed in on the point.
        EXPECT_NEAR(fly.xOffset, static_cast<float>(tx), 1.0f);
        EXPECT_NEAR(fly.yOffset, static_cast<float>(ty), 1.0f);
    }
}

using ItemFlyDraw = WidgetsFixture;

TEST_F(ItemFlyDraw, DrawsItsFrameCentredOnTheAnchorPlusTheWholeOffset) {
    ItemFly fly(flySprite.get());
    fly.xOffset = 12.7f;
    fly.yOffset = -5.2f;
    fly.motionDir = 1;
    auto quads = drawFrame([&](auto& cv) { fly.draw(cv, 100, 100); });
    ASSERT_EQ(quads.size(), 1u);
    // The frames are 20 x 20.
    EXPECT_NEAR(quads[0].left, 102.0f, 0.01f);
    EXPECT_NEAR(quads[0].top, 85.0f, 0.01f);
    EXPECT_EQ(frameOf(quads[0], *flySprite), fly.animation.currentFrame);

    // Moving left it may show a mirrored set of frames further on in the sheet.
    fly.motionDir = -1;
    // Facing left, dirFrame is added to the current frame, so frame 1 is shown as 1 + 1 = 2.
    fly.dirFrame = 1;
    fly.animation.setFrame(1);
    quads = drawFrame([&](auto& cv) { fly.draw(cv, 100, 100); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(frameOf(quads[0], *flySprite), 2);

    // The frame animation loops over the whole sheet.
    std::set<int> frames;
    for (int i = 0; i < 30; ++i) {
        fly.update();
        frames.insert(fly.animation.currentFrame);
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
}

TEST(ItemSpring, PointCountAndSegmentLengthFollowTheRopeLength) {
    struct Case {
        int length, defaultBone, points, bone;
    };
    // The expected numbers follow points = length / defaultBone, rounded down but at least 2, then
    // bone = length / points. So 160 / 30 gives 5 points and 160 / 5 = 32. 10 / 20 gives 0, raised
    // to 2 points of 5, and a default of 0 also ends up with 2 points.
    const Case cases[] = {{90, 10, 9, 10}, {150, 15, 10, 15}, {160, 30, 5, 32}, {100, 0, 2, 50}, {10, 20, 2, 5}};
    for (const Case& c : cases) {
        ItemSpring rope(nullptr, nullptr, c.length, c.defaultBone);
        EXPECT_EQ(rope.getBoneCount(), c.points) << c.length << "/" << c.defaultBone;
        EXPECT_EQ(rope.getBoneLength(), c.bone) << c.length << "/" << c.defaultBone;
    }
}

TEST(ItemSpring, ASlackRopeSagsBetweenItsEndsATautOneStaysStraightAndAFreeEndHangs) {
    struct Case {
        const char* name;
        float endX, endY;
        bool endPinned;
    };
    // Length 90 with bones of 10 gives 9 points and so 8 segments, a reach of 80. Ends 50 apart
    // leave rope to sag, ends 100 apart stretch it straight, and a free end can hang up to about
    // 80 below its start.
    for (const Case& c : {Case{"slack", 50, 0, true}, Case{"taut", 100, 0, true}, Case{"free", 30, 0, false}}) {
        SCOPED_TRACE(c.name);
        ItemSpring rope(nullptr, nullptr, 90, 10);
        rope.setPosition(true, true, 0.0f, 0.0f);
        rope.setPosition(false, c.endPinned, c.endX, c.endY);
        rope.reset();
        for (int i = 0; i < 30; ++i) {
            rope.update();
        }
        EXPECT_EQ(rope.getPosition(true), (Vector2{0, 0})) << "a pinned end stays";
        // The lowest point on screen is the one with the largest y.
        float lowest = 0;
        for (int i = 0; i < rope.getBoneCount(); ++i) {
            lowest = std::max(lowest, rope.getPoint(i).y);
        }
        if (std::string(c.name) == "slack") {
            EXPECT_EQ(rope.getPosition(false), (Vector2{50, 0}));
            EXPECT_GT(lowest, 15.0f);
        } else if (std::string(c.name) == "taut") {
            EXPECT_EQ(rope.getPosition(false), (Vector2{100, 0}));
            EXPECT_LT(lowest, 0.5f);
        } else {
            // Hanging from its start, the free end ends up below it, about the rope's reach down.
            EXPECT_GT(rope.getPosition(false).y, 60.0f);
            EXPECT_LT(std::abs(rope.getPosition(false).x), 10.0f);
        }
    }
}

using ItemSpringDraw = WidgetsFixture;

TEST_F(ItemSpringDraw, SegmentsAreStretchedAlongTheChainWithAPlugAtEachEnd) {
    struct Case {
        Vector2 end;
        float left, top, right, bottom;
    };
    // Drawn at (50, 60); the segment picture is 20 x 6, the plug 10 x 10.
    const Case cases[] = {{{100, 0}, 45, 57, 155, 63}, {{0, 100}, 47, 55, 53, 165}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.end.x) + "," + std::to_string(c.end.y));
        ItemSpring rope(ropeSprite.get(), plugSprite.get(), 100, 20);
        rope.setPosition(true, true, 0.0f, 0.0f);
        rope.setPosition(false, true, c.end);
        // No update runs between reset() and the draw, so the spans checked below depend on
        // reset() laying the points out between the two ends. It therefore has to come after both
        // setPosition() calls.
        rope.reset();
        const auto quads = drawFrame([&](auto& cv) { rope.draw(cv, 50.0f, 60.0f, 0); });
        // 100 / 20 gives 5 points, hence 4 segments, and the two plugs make 6 quads.
        ASSERT_EQ(quads.size(), static_cast<std::size_t>(rope.getBoneCount() - 1 + 2));
        Quad span{1e9f, 1e9f, -1e9f, -1e9f};
        // The last two quads are the plugs, start before end, so they are left out of the span.
        // Along the rope the segments reach 5 past each end: from 50 - 5 = 45 to 150 + 5 = 155 in
        // the first case.
        for (std::size_t i = 0; i + 2 < quads.size(); ++i) {
            span.left = std::min(span.left, quads[i].left);
            span.top = std::min(span.top, quads[i].top);
            span.right = std::max(span.right, quads[i].right);
            span.bottom = std::max(span.bottom, quads[i].bottom);
        }
        EXPECT_NEAR(span.left, c.left, 0.2f);
        EXPECT_NEAR(span.top, c.top, 0.2f);
        EXPECT_NEAR(span.right, c.right, 0.2f);
        EXPECT_NEAR(span.bottom, c.bottom, 0.2f);
        const Quad& startPlug = quads[quads.size() - 2];
        const Quad& endPlug = quads.back();
        EXPECT_NEAR(startPlug.centre().x, 50.0f, 0.01f);
        EXPECT_NEAR(startPlug.centre().y, 60.0f, 0.01f);
        EXPECT_NEAR(endPlug.centre().x, 50.0f + c.end.x, 0.01f);
        EXPECT_NEAR(endPlug.centre().y, 60.0f + c.end.y, 0.01f);
    }
}

TEST(Bubbles, TwentySlotsFilledFromTheLastAndNoneMoreWhenAllAreBusy) {
    Math::seed(8);
    Bubbles bubbles(nullptr);
    bubbles.addBubble(10, 300, 1.0f);
    ASSERT_NE(bubbles.bubbleAt(Bubbles::MAX_BUBBLES - 1), nullptr);
    EXPECT_EQ(bubbles.bubbleAt(0), nullptr);
    // Slots fill downward, so i = 19 is the twentieth bubble and lands in slot 0 with x = 10 + 19
    // = 29. The calls for 20 to 24 find no free slot and must leave the others untouched.
    for (int i = 1; i < 25; ++i) {
        bubbles.addBubble(10 + i, 300, 1.0f);
    }
    EXPECT_EQ(bubbles.count(), Bubbles::MAX_BUBBLES);
    EXPECT_EQ(bubbles.bubbleAt(0)->x, 29.0f) << "the twentieth went into the first slot; later ones were dropped";
}

using BubblesDraw = WidgetsFixture;

TEST_F(BubblesDraw, ABubbleRisesFiveAFrameAndShowsItsBurstForFourFramesAboveTheLine) {
    Math::seed(12);
    Bubbles bubbles(bubbleSprite.get());
    bubbles.minY = 100;
    for (int i = 0; i < 10; ++i) {
        bubbles.addBubble(0, 123, 1.0f);
    }
    std::set<int> frames;
    for (int slot = 0; slot < Bubbles::MAX_BUBBLES; ++slot) {
        if (const auto* b = bubbles.bubbleAt(slot)) {
            frames.insert(b->frame);
            EXPECT_LE(std::abs(b->speedX), 0.5f);
            EXPECT_EQ(b->scale, 0.0f);
        }
    }
    EXPECT_FALSE(frames.count(3)) << "no bubble starts burst";
    EXPECT_GE(frames.size(), 2u);

    const auto* b = bubbles.bubbleAt(Bubbles::MAX_BUBBLES - 1);
    const float drift = b->speedX;
    // From 123 the bubble loses 5 a frame. 103 is still below the line at 100 and 98 is the first
    // value past it, so the burst starts on the fifth update.
    const float ys[] = {118, 113, 108, 103, 98};
    for (int i = 0; i < 5; ++i) {
        bubbles.update();
        EXPECT_EQ(b->y, ys[i]);
        EXPECT_NEAR(b->x, drift * static_cast<float>(i + 1), 1e-5f);
    }
    EXPECT_EQ(b->frame, 3);
    // Each update closes a tenth of the gap between the scale and 1, so after five it is 1 -
    // 0.9^5, about 0.41.
    EXPECT_NEAR(b->scale, 1.0f - std::pow(0.9f, 5.0f), 1e-5f);
    const float burstX = b->x;
    // The fifth update showed the burst first and these three show it again, which makes four
    // frames. The bubble must stay in place meanwhile.
    for (int i = 0; i < 3; ++i) {
        bubbles.update();
        ASSERT_NE(bubbles.bubbleAt(Bubbles::MAX_BUBBLES - 1), nullptr) << "burst shown " << i + 2;
        EXPECT_EQ(b->y, 98.0f);
        EXPECT_EQ(b->x, burstX);
    }
    const auto quads = drawFrame([&](auto& cv) { bubbles.draw(cv, 300.0f, 200.0f); });
    ASSERT_EQ(quads.size(), 10u);
    // The scale is read at the moment of drawing, as the bubble may have grown since the check
    // above. The last quad belongs to the highest slot, the one b points at.
    const float size = 16.0f * b->scale;
    EXPECT_NEAR(quads.back().centre().x, 300.0f + burstX, 0.01f);
    EXPECT_NEAR(quads.back().centre().y, 298.0f, 0.01f);
    EXPECT_NEAR(quads.back().width(), size, 0.01f);
    EXPECT_EQ(frameOf(quads.back(), *bubbleSprite), 3);

    // The ninth update frees the slots, so b must not be read from here on. The bubble added next
    // shows that a freed slot can be used again.
    bubbles.update();
    EXPECT_EQ(bubbles.count(), 0) << "all ten burst together and are gone";
    bubbles.addBubble(0, 123, 1.0f);
    EXPECT_EQ(bubbles.count(), 1);
}

TEST(ItemBird, TurnsItsHeadAllTheWayToOneSideAndBlinksThere) {
    Math::seed(6);
    ItemBird bird(nullptr);
    // The bird starts with its head already turned fully to the side it faces, frame 3 for
    // direction 1 and frame 0 otherwise.
    EXPECT_EQ(bird.getHeadFrame(), bird.getDir() == 1 ? 3 : 0);
    std::set<int> shown;
    int turns = 0;
    int lastDir = bird.getDir();
    for (int i = 0; i < 2000; ++i) {
        bird.update();
        const int head = bird.getHeadFrame();
        ASSERT_GE(head, 0);
        ASSERT_LE(head, 3);
        const int frame = bird.shownFrame();
        shown.insert(frame);
        // Frames 0 to 3 are head positions. 4 and 5 are blinks for a head at 0, 6 and 7 for a head
        // at 3, so a blink in the middle of a turn would fail here.
        if (frame >= 4) {
            EXPECT_EQ(head, frame >= 6 ? 3 : 0) << "blink frames belong to a head turned all the way";
        }
        turns += bird.getDir() != lastDir ? 1 : 0;
        lastDir = bird.getDir();
    }
    EXPECT_GT(turns, 5);
    for (int f = 0; f < 8; ++f) {
        EXPECT_TRUE(shown.count(f)) << "frame " << f << " never shown";
    }
}

TEST(ItemDustFountain, StartsAParticleEveryFewFramesThatDriftsUpAndGrows) {
    Math::seed(2);
    DustFountain dust(nullptr, {1.0f, 0.0f}, 5);
    int started = 0;
    // One entry for each of the fountain's five particles, all starting as dead.
    std::vector<int> lastLives(5, 0);
    for (int frame = 0; frame < 300; ++frame) {
        dust.update();
        int newOnes = 0;
        for (std::size_t i = 0; i < dust.points().size(); ++i) {
            const auto& p = dust.points()[i];
            // The remaining life runs down, so a rise means the slot was given a new particle in
            // this update. A fresh particle still sits at y 0; one that lives on must have moved
            // up and grown. Dead slots match neither branch.
            if (p.liveTime > lastLives[i]) {
                ++newOnes;
                EXPECT_GE(p.liveTime, 40);
                EXPECT_LE(p.liveTime, 74);
                EXPECT_EQ(p.y, 0.0f);
                EXPECT_GE(p.speedX, 0.5f);
                EXPECT_LE(p.speedX, 1.5f);
            } else if (p.liveTime > 0) {
                EXPECT_GT(p.scale, 0.1f);
                EXPECT_LT(p.y, 0.0f);
            }
            lastLives[i] = p.liveTime;
        }
        EXPECT_LE(newOnes, 1);
        started += newOnes;
    }
    // With lives of at most 74 frames, five slots can turn over about four times in 300 frames, so
    // more than ten starts is a modest demand.
    EXPECT_GT(started, 10);
}
