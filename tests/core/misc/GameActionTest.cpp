/*
 * Checks when a touch counts as a tap: it must end less than 100 units from where it started, and
 * a gesture must be under way. A start position of (-1, -1) means that none is; a new action
 * begins that way and resetTouch restores it.
 */
#include <gtest/gtest.h>

#include "core/misc/GameAction.h"

using com::velk::core::misc::GameAction;
using com::velk::core::misc::Vector2;

TEST(GameAction, TapDistance) {
    GameAction action;
    EXPECT_EQ(action.startPosition, (Vector2{-1, -1}));
    EXPECT_EQ(action.currentPosition, (Vector2{-1, -1}));
    EXPECT_FALSE(action.touchDown);

    struct Case { Vector2 start, current; bool inDistance; };
    // The limit itself is excluded: (0, 0) to (60, 80) is exactly 100 and fails, while (59, 80)
    // gives about 99.4 and passes.
    const Case cases[] = {
        {{10, 10}, {109.9f, 10}, true}, {{10, 10}, {110, 10}, false}, {{10, 10}, {10, 10}, true},
        {{0, 0}, {60, 80}, false}, {{0, 0}, {59, 80}, true},
    };
    for (const auto& c : cases) {
        action.startPosition = c.start;
        action.currentPosition = c.current;
        EXPECT_EQ(action.inTouchDistance(), c.inDistance) << c.current.x << ", " << c.current.y;
    }
    action.startPosition = {0, 0};
    action.currentPosition = {3, 4};
    EXPECT_FLOAT_EQ(action.touchDistance(), 5.0f);
}

TEST(GameAction, NoGestureIsNoTap) {
    // A release with no press under way, right by the top-left corner, is not a tap.
    GameAction fresh;
    // From (-1, -1) to here is only about 1.4 units, so distance alone would call this a tap.
    fresh.currentPosition = {0, 0};
    EXPECT_FALSE(fresh.inTouchDistance());

    GameAction action;
    action.startPosition = {5, 5};
    action.currentPosition = {10, 10};
    ASSERT_TRUE(action.inTouchDistance());
    action.resetTouch();
    EXPECT_EQ(action.startPosition, (Vector2{-1, -1}));
    EXPECT_FALSE(action.inTouchDistance());
    // The next press starts a new gesture.
    action.startPosition = {10, 10};
    EXPECT_TRUE(action.inTouchDistance());
}
