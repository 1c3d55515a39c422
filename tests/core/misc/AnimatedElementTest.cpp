#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/misc/AnimatedElement.h"
#include "core/misc/Math.h"

using com::velk::core::misc::AnimatedElement;
using com::velk::core::misc::Math;

namespace {

template <typename Step>
std::vector<int> frames(AnimatedElement& e, int count, Step step) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        step(e);
        out.push_back(e.currentFrame);
    }
    return out;
}

} // namespace

TEST(AnimatedElement, StepsInSinglePrecisionThroughLoopAndRound) {
    AnimatedElement loop(3);
    // The tenth sum is 2.9999998 in float, so frame 2 shows four times before the restart.
    EXPECT_EQ(frames(loop, 11, [](AnimatedElement& e) { e.updateFramesLoop(); }),
              (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 0}));

    AnimatedElement restart(4);
    restart.minFrame = 2;
    restart.frameSpeed = 1.5f;
    EXPECT_EQ(frames(restart, 4, [](AnimatedElement& e) { e.updateFramesLoop(); }),
              (std::vector<int>{1, 3, 2, 3})); // 1.5, 3, 4.5 -> 2, 3.5

    AnimatedElement round(3);
    round.frameSpeed = 0.5f;
    EXPECT_EQ(frames(round, 12, [](AnimatedElement& e) { e.updateFramesRound(); }),
              (std::vector<int>{0, 1, 1, 2, 2, 2, 1, 1, 0, 1, 1, 2}));
}

TEST(AnimatedElement, IncAndDecStopBeforeTheirLimitsOnlyWhenAsked) {
    AnimatedElement e(3);
    e.frame = 2.7f;
    EXPECT_FALSE(e.updateFramesInc(true));
    EXPECT_EQ(e.frame, 2.7f);
    EXPECT_TRUE(e.updateFramesInc(false));
    EXPECT_EQ(e.currentFrame, 3);

    e.setFrame(0);
    e.frame = 0.3f;
    EXPECT_FALSE(e.updateFramesDec(true));
    EXPECT_EQ(e.frame, 0.3f);
    EXPECT_TRUE(e.updateFramesDec(false));
    EXPECT_EQ(e.currentFrame, 0); // trunc of a small negative counter is 0
}

TEST(AnimatedElement, BaseFrameShiftsTheShownFrameAndResetsTheDirection) {
    AnimatedElement e(3);
    e.frame = 1.5f;
    e.frameDir = -1;
    e.setBaseFrame(6);
    EXPECT_EQ(e.currentFrame, 7);
    EXPECT_EQ(e.frameDir, 1);
    e.frameDir = -1;
    e.setBaseFrame(6); // unchanged: nothing happens
    EXPECT_EQ(e.frameDir, -1);
    e.setFrame(2);
    EXPECT_EQ(e.currentFrame, 8);
}

TEST(AnimatedElement, RandomFramesAvoidTheShownOneWithinTenDraws) {
    Math::seed(7);
    AnimatedElement e(3);
    e.frameSpeed = 1.0f; // every step asks for a new frame
    int previous = e.currentFrame;
    for (int i = 0; i < 300; ++i) {
        e.updateFramesRandom(false);
        ASSERT_NE(e.currentFrame, previous) << "step " << i;
        ASSERT_GE(e.currentFrame, 0);
        ASSERT_LT(e.currentFrame, 3);
        previous = e.currentFrame;
    }

    // A single frame can never differ: exactly ten draws are made, then frame 0 stands.
    Math::seed(99);
    std::vector<float> sequence;
    for (int i = 0; i < 11; ++i) {
        sequence.push_back(Math::random());
    }
    Math::seed(99);
    AnimatedElement one(1);
    one.frame = 0.9f;
    one.updateFramesRandom(false);
    EXPECT_EQ(one.currentFrame, 0);
    EXPECT_EQ(Math::random(), sequence[10]);

    // Within a whole frame the counter just moves on.
    AnimatedElement slow(3);
    slow.updateFramesRandom(false);
    EXPECT_EQ(slow.frame, 0.3f);
}

TEST(AnimatedElement, RandomFramesMayRepeatWhenAllowed) {
    Math::seed(7);
    AnimatedElement e(3);
    e.frameSpeed = 1.0f;
    int repeats = 0;
    int changes = 0;
    std::set<int> seen;
    int previous = e.currentFrame;
    for (int i = 0; i < 300; ++i) {
        e.updateFramesRandom(true);
        repeats += e.currentFrame == previous ? 1 : 0;
        changes += e.currentFrame != previous ? 1 : 0;
        seen.insert(e.currentFrame);
        previous = e.currentFrame;
    }
    // Repeats are allowed, not the rule: the element still moves through all its frames.
    EXPECT_GT(repeats, 0);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}
