#include <gtest/gtest.h>

#include "GameTestRig.h"
#include "app/scenes/game/common/HitAreasList.h"

using namespace com::velk::testing::game;
using c::HitAreasList;

TEST(ElementsList, LaterElementsGetTheTapFirstAndPassItOnWhenTheyDecline) {
    com::velk::platform::headless::HeadlessHost host;
    com::velk::core::graphics::GameCanvas canvas(host, 800, 640);
    Journal journal;
    RecordingElements list(&journal);
    // Odd kinds take taps, even ones decline; kind 0 has no element.
    for (int kind : {1, 2, 0, 4}) {
        list.add(kind, kind * 10, 5);
    }
    EXPECT_TRUE(list.hitTest(7, 8));
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"hit 4 7,8", "hit 2 7,8", "hit 1 7,8"}));

    RecordingElements decliners(&journal);
    decliners.add(2, 0, 0);
    decliners.add(4, 0, 0);
    journal.calls.clear();
    EXPECT_FALSE(decliners.hitTest(1, 1));
    EXPECT_EQ(journal.calls.size(), 2u);

    journal.calls.clear();
    list.update();
    list.redraw(canvas, c::ILevel::LAYER_FRONT);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"update 1", "update 2", "update 4", "redraw 1 1", "redraw 2 1",
                                                       "redraw 4 1"}));
}

TEST(ElementsList, HoldsSixtyElementsAndFindsTheFirstOfAKind) {
    Journal journal;
    RecordingElements list(&journal);
    for (int i = 0; i < 61; ++i) {
        list.add(i == 60 ? 99 : 3, i, 0);
    }
    list.update();
    EXPECT_EQ(journal.count("update 3"), 60);
    EXPECT_EQ(journal.count("update 99"), 0);
    // The first kind-3 element stands at x 0; its named point adds the name's length.
    EXPECT_EQ(list.getElementPosition(3, "HIT_KEY"), (Vector2{7, 0}));
    EXPECT_EQ(list.getElementPosition(99, "HIT_KEY"), (Vector2{0, 0}));

    list.clear();
    journal.calls.clear();
    list.update();
    EXPECT_TRUE(journal.calls.empty());
}

TEST(ElementHitAreas, HitTestListsEveryCircleUnderThePoint) {
    HitAreasList areas;
    areas.add(5, {0, 0}, 10);
    areas.add(7, {30, 0}, 25);
    areas.add(5, {15, 0}, 10);
    areas.add(9, {0, 0}, 0); // a radius of 0 is a free slot
    struct Case {
        int x, y, contentX, contentY;
        std::vector<int> ids;
    };
    // The element stands at (100, 50); distances must be below the radius.
    const Case cases[] = {
        {108, 50, 100, 50, {5, 7, 5}}, {100, 50, 100, 50, {5}},    {90, 50, 100, 50, {}},
        {91, 50, 100, 50, {5}},        {154, 50, 100, 50, {7}},    {155, 50, 100, 50, {}},
        {120, 50, 100, 50, {7, 5}},    {108, 56, 100, 50, {7, 5}}, {8, 0, 0, 0, {5, 7, 5}},
        {108, 50, 0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(areas.hitTest(c.x, c.y, c.contentX, c.contentY), c.ids) << c.x << "," << c.y;
    }
    // Offsets, scale and the extra radius move and grow the circles.
    areas.scale = 2.0f;
    areas.xOffset = 10.0f;
    areas.extraRadius = 2.0f;
    // Circle 7 is centred at 10 + 60 = 70 with reach (25 + 2) x 2 = 54.
    EXPECT_EQ(areas.hitTest(123, 0, 0, 0), (std::vector<int>{7}));
    EXPECT_EQ(areas.hitTest(124, 0, 0, 0), (std::vector<int>{}));
}

TEST(ElementHitAreas, MiddleReplaceAndCapacity) {
    HitAreasList areas;
    areas.add(3, {0, 0}, 10);
    areas.add(3, {100, 0}, 20);
    EXPECT_EQ(areas.getMiddle(3), (Vector2{55, 0}));
    EXPECT_EQ(areas.getMiddle(4), (Vector2{0, 0}));

    // The second circle of tag 3 moves; a third one that does not exist is added.
    areas.replace(3, {100, 100}, 10, 1);
    EXPECT_EQ(areas.getMiddle(3), (Vector2{50, 50}));
    areas.replace(3, {-50, 0}, 10, 5);
    EXPECT_EQ(areas.getMiddle(3), (Vector2{25, 50}));
    // Switched off, a circle keeps its number and can come back.
    areas.replace(3, {100, 100}, 0, 1);
    EXPECT_EQ(areas.hitTest(100, 100, 0, 0), (std::vector<int>{}));
    areas.replace(3, {100, 100}, 10, 1);
    EXPECT_EQ(areas.hitTest(100, 100, 0, 0), (std::vector<int>{3}));

    HitAreasList full;
    for (int i = 0; i < 51; ++i) {
        full.add(i + 1, {static_cast<float>(i * 100), 0}, 10);
    }
    EXPECT_EQ(full.hitTest(4900, 0, 0, 0), (std::vector<int>{50}));
    EXPECT_EQ(full.hitTest(5000, 0, 0, 0), (std::vector<int>{}));
}
