/*
 * Steps an eye one update at a time and checks its lids, read through getFrame as 0 (open) to 2
 * (shut), and its pupil, read from pointPosition. The lids wait 60 to 119 steps, close, and reopen
 * while the next wait is already running. The random generator is shared, so each test seeds it
 * before making an eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/misc/EyeAnimation.h"
#include "core/misc/Math.h"

using com::velk::core::misc::EyeAnimation;
using com::velk::core::misc::Math;
using com::velk::core::misc::Vector2;

TEST(EyeAnimation, WaitsThenBlinksOverTenStepsAndWaitsAgain) {
    Math::seed(3);
    EyeAnimation eye(nullptr, nullptr);
    const int wait = eye.time;
    ASSERT_GE(wait, 60);
    ASSERT_LE(wait, 119);
    std::vector<int> shown;
    // The 11 steps past the wait are ten for the blink and one that starts the next wait. With a
    // wait of 60, indexes 60 to 69 hold the blink.
    for (int i = 0; i < wait + 11; ++i) {
        eye.update();
        shown.push_back(eye.getFrame());
    }
    for (int i = 0; i < wait; ++i) {
        ASSERT_EQ(shown[static_cast<std::size_t>(i)], 0) << i;
    }
    const std::vector<int> blink(shown.begin() + wait, shown.begin() + wait + 10);
    EXPECT_EQ(blink, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2}));
    // The eleventh step cannot shut it further: the next wait begins.
    EXPECT_GE(eye.time, 60);
    EXPECT_LE(eye.time, 119);
    for (int i = 0; i < 9; ++i) {
        eye.update();
    }
    EXPECT_EQ(eye.getFrame(), 0);
}

TEST(EyeAnimation, LockedShutAndReopensBeforeTheNextBlink) {
    Math::seed(11);
    EyeAnimation eye(nullptr, nullptr);
    eye.setLockClosed(true);
    for (int i = 0; i < 10; ++i) {
        eye.update();
    }
    EXPECT_EQ(eye.getFrame(), 2);
    // 200 steps outlast the longest wait of 119, so a lock that merely delayed the cycle would
    // show up here.
    for (int i = 0; i < 200; ++i) {
        eye.update();
    }
    EXPECT_EQ(eye.getFrame(), 2);

    eye.setLockClosed(false);
    const int wait = eye.time;
    ASSERT_GE(wait, 60);
    ASSERT_LE(wait, 119);
    int opened = -1;
    int closing = -1;
    // Closing shows at wait + 3, at most 119 + 3 = 122, so 140 steps are enough to see it.
    for (int i = 1; i <= 140 && closing < 0; ++i) {
        eye.update();
        if (opened < 0 && eye.getFrame() == 0) {
            opened = i;
        }
        if (opened >= 0 && eye.getFrame() > 0) {
            closing = i;
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_LE(opened, 10);
    // Reopening leaves the counter at its last value above 0 (0.3), so the next blink, once the
    // wait is over, is half shut on its third step.
    EXPECT_EQ(closing, wait + 3);
}

TEST(EyeAnimation, PupilDriftsAmongItsTargetsOnly) {
    Math::seed(5);
    EyeAnimation still(nullptr, nullptr);
    for (int i = 0; i < 400; ++i) {
        still.update();
    }
    EXPECT_EQ(still.pointPosition, (Vector2{0, 0}));

    EyeAnimation eye(nullptr, nullptr);
    eye.setPointPositions({{0, 0}, {-2, 0}, {2, 0}});
    float lowest = 0;
    float highest = 0;
    for (int i = 0; i < 3000; ++i) {
        eye.update();
        // All three targets have y 0, so drifting between them must not leave that line.
        ASSERT_EQ(eye.pointPosition.y, 0.0f);
        lowest = std::min(lowest, eye.pointPosition.x);
        highest = std::max(highest, eye.pointPosition.x);
    }
    EXPECT_GE(lowest, -2.0f);
    EXPECT_LE(highest, 2.0f);
    EXPECT_LT(lowest, -1.0f); // it really went both ways
    EXPECT_GT(highest, 1.0f);

    // A lone target is taken at once, with no update in between: position and target both land on
    // it.
    eye.setPointPositions({{1, 3}});
    EXPECT_EQ(eye.pointPosition, (Vector2{1, 3}));
    EXPECT_EQ(eye.pointTargetPosition, (Vector2{1, 3}));
}
