#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Level7Fixture.h"
#include "Level7Solvers.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/elements/ElementBoxes.h"
#include "core/misc/GameAction.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level7 {
namespace {

using Boxes = l7::elements::ElementBoxes;
using core::misc::Vector2;

constexpr int CRANE_X = 4050;
constexpr int LEVER[2] = {static_cast<int>(Boxes::PULT_X), static_cast<int>(Boxes::PULT_Y)};
// Boxes out of the way of the ones a case looks at.
constexpr Vector2 AWAY_1{1000.0f, 442.0f};
constexpr Vector2 AWAY_2{1400.0f, 442.0f};

Boxes::Layout layoutOf(Vector2 a, Vector2 b, Vector2 c = AWAY_1, Vector2 d = AWAY_2) {
    return {a, b, c, d};
}

// Which boxes can be lifted: a box lies on another when their sides overlap, touching counted, and
// it is higher; side by side at one height neither holds the other.
TEST(CraneGeometry, BoxIsFreeUnlessAnotherLiesOnIt) {
    struct Case {
        const char* name;
        Boxes::Layout layout;
        int box;
        bool free;
    };
    const Case cases[] = {
        {"top of the pyramid", Boxes::Layout(Boxes::BOXES_INITIAL_POSITIONS), 0, true},
        {"under the top", Boxes::Layout(Boxes::BOXES_INITIAL_POSITIONS), 1, false},
        {"under the top, right", Boxes::Layout(Boxes::BOXES_INITIAL_POSITIONS), 2, false},
        {"bottom", Boxes::Layout(Boxes::BOXES_INITIAL_POSITIONS), 3, false},
        {"sides touching, other higher", layoutOf({0, 442}, {104, 335}), 0, false},
        {"a unit apart, other higher", layoutOf({0, 442}, {105, 335}), 0, true},
        {"side by side", layoutOf({0, 442}, {60, 442}), 0, true},
        {"the higher one", layoutOf({0, 442}, {0, 335}), 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Boxes::isBoxFree(c.layout, c.box), c.free) << c.name;
    }
}

// Where a dropped box comes to rest: 107 above the highest box under it, touching sides counted, or
// on the floor; boxes above it or beside it do not count.
TEST(CraneGeometry, DropTargetIsOnTheHighestBoxBelowOrTheFloor) {
    struct Case {
        const char* name;
        Boxes::Layout layout;
        float target;
    };
    const Case cases[] = {
        {"clear of all", layoutOf({-150, 200}, {150, 442}), 442.0f},
        {"over a box on the floor", layoutOf({10, 200}, {0, 442}), 335.0f},
        {"sides touching", layoutOf({104, 200}, {0, 442}), 335.0f},
        {"a unit clear", layoutOf({105, 200}, {0, 442}), 442.0f},
        {"over two, the higher wins", layoutOf({50, 100}, {0, 442}, {100, 335}), 228.0f},
        {"a box above it", layoutOf({0, 300}, {0, 150}), 442.0f},
        // Pushed against a box and lowered beside it, it goes on down.
        {"beside, sides touching, same height", layoutOf({104, 442}, {0, 442}), 442.0f},
        {"beside, sides touching, lower than its top", layoutOf({104, 400}, {0, 442}), 442.0f},
        {"beside, sides touching, above its top", layoutOf({104, 380}, {0, 442}), 442.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Boxes::calcBoxDropTarget(c.layout, 0), c.target) << c.name;
    }
}

// A carried box is pushed out of the others: lowered onto one it rests on it, raised into one it stays
// under it, moved sideways it stops at its side; touching or equal overlaps push nothing; it never
// goes below the floor.
TEST(CraneGeometry, CarriedBoxIsPushedOutOfTheOthers) {
    struct Case {
        const char* name;
        Boxes::Layout layout;
        bool vert;
        Vector2 result;
    };
    const Case cases[] = {
        {"lowered onto a box", layoutOf({0, 300}, {0, 335}), true, {0, 228}},
        {"raised into a box", layoutOf({0, 400}, {0, 335}), true, {0, 442}},
        {"sideways from the left", layoutOf({50, 335}, {120, 335}), false, {16, 335}},
        {"sideways from the right", layoutOf({170, 335}, {120, 335}), false, {224, 335}},
        {"sides touching", layoutOf({16, 335}, {120, 335}), false, {16, 335}},
        {"stacked exactly", layoutOf({0, 228}, {0, 335}), true, {0, 228}},
        {"equal overlap", layoutOf({0, 335}, {0, 335}), true, {0, 335}},
        {"below the floor", layoutOf({-300, 480}, {300, 442}), true, {-300, 442}},
        {"sideways, below the floor", layoutOf({-300, 480}, {300, 442}), false, {-300, 442}},
    };
    for (const Case& c : cases) {
        const Vector2 p = Boxes::fixBoxPosition(c.layout, 0, c.vert);
        EXPECT_FLOAT_EQ(p.x, c.result.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, c.result.y) << c.name;
    }
}

class Crane : public Level7Fixture {
protected:
    Boxes* crane() { return element<Boxes>(Kinds::KIND_BOXES); }
    void openCrane(const std::map<int, std::vector<int>>& boards = {}) {
        ASSERT_TRUE(open({}, CRANE_X, boards));
        ASSERT_NE(crane(), nullptr);
    }
    solvers::CraneHands hands() { return solvers::CraneHands(h, *game, *crane()); }
    Vector2 wheelPoint(const Boxes& b, float degrees) { return solvers::CraneHands(h, *game, b).wheelPoint(degrees); }
    // Turns the big wheel by finger, a little each frame, until it stands at the target or stops.
    void turnWheelTo(int target) { ASSERT_TRUE(hands().turnWheelTo(target)); }
    // Holds the lever pushed until the trolley stands at the target (to 2 units) or stops.
    void moveTrolleyTo(float target) { ASSERT_TRUE(hands().moveTrolleyTo(target)); }
    // A tap where the hook and the box's ring overlap.
    void tapHookOnRing(int boxId) { hands().tapHookOnRing(boxId); }
    void hookBox(int boxId) {
        tapHookOnRing(boxId);
        ASSERT_EQ(crane()->getDraggedBoxId(), boxId);
        h.frames(Boxes::CONNECT_TIME);
        ASSERT_EQ(crane()->getConnectTime(), 0);
    }
    void dropBox(int boxId) {
        tapHookOnRing(boxId);
        ASSERT_EQ(crane()->getDraggedBoxId(), -1);
        h.frames(40);
    }
};

// At the start every point of the key lies under the bottom box: a tap there is taken by the box and
// the key stays.
TEST_F(Crane, KeyIsCoveredAtTheStart) {
    openCrane();
    Boxes& b = *crane();
    struct Circle {
        int x, y, r;
    };
    for (const Circle& k : {Circle{-14, 544, 23}, Circle{17, 545, 22}}) {
        for (int dy = -k.r + 1; dy < k.r; dy += 3) {
            for (int dx = -k.r + 1; dx < k.r; dx += 3) {
                if (dx * dx + dy * dy >= (k.r - 1) * (k.r - 1)) {
                    continue;
                }
                ASSERT_TRUE(tapElement(b, k.x + dx, k.y + dy)) << dx << "," << dy;
                ASSERT_FALSE(b.isKeyTaken()) << "key reached at " << k.x + dx << "," << k.y + dy;
            }
        }
    }
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOX));
}

// The lever and the wheel each take the finger only while nothing else holds it, never both, and
// neither while a box is being pulled to the hook. The panel stands under them.
TEST_F(Crane, LeverAndWheelExcludeEachOtherAndTheHooking) {
    openCrane({{C::ARR_STATE_BOXES_PULT, {0, 198, 292}}});
    auto b = rebuilt<Boxes>(Kinds::KIND_BOXES, CRANE_X);
    core::misc::GameAction& action = *game->gameAction;
    const float lx = static_cast<float>(sx(*b, LEVER[0]));
    const Vector2 wheel = wheelPoint(*b, static_cast<float>(b->getRotation()));
    auto finger = [&](bool down, float x, float y) {
        action.touchDown = down;
        pointer(x, y, x, y);
        b->update();
    };
    finger(true, lx, LEVER[1]);
    EXPECT_TRUE(b->isPultDragged());
    EXPECT_FALSE(game->swipeAllowed);
    finger(true, wheel.x, wheel.y);
    EXPECT_FALSE(b->isRotating()) << "the wheel taken while the lever is held";
    finger(false, wheel.x, wheel.y);
    EXPECT_FALSE(b->isPultDragged());
    EXPECT_TRUE(game->swipeAllowed);

    finger(true, wheel.x, wheel.y);
    EXPECT_TRUE(b->isRotating());
    finger(true, lx, LEVER[1]);
    EXPECT_FALSE(b->isPultDragged()) << "the lever taken while the wheel is held";
    finger(false, lx, LEVER[1]);
    EXPECT_FALSE(b->isRotating());

    // Another element holds the finger.
    game->swipeAllowed = false;
    finger(true, lx, LEVER[1]);
    EXPECT_FALSE(b->isPultDragged());
    finger(true, wheel.x, wheel.y);
    EXPECT_FALSE(b->isRotating());
    finger(false, wheel.x, wheel.y);
    game->swipeAllowed = true;

    // The hook hangs at the top box's ring: hooking it runs the 15-frame pull.
    ASSERT_TRUE(tapElement(*b, 0, 238));
    ASSERT_EQ(b->getDraggedBoxId(), 0);
    for (int i = 0; i < Boxes::CONNECT_TIME - 1; ++i) {
        finger(true, i % 2 ? lx : wheel.x, i % 2 ? static_cast<float>(LEVER[1]) : wheel.y);
        ASSERT_FALSE(b->isPultDragged() || b->isRotating()) << "taken during the pull, frame " << i;
    }
    EXPECT_GT(b->getConnectTime(), 0);
    // The frame that ends the pull already lets the lever be taken.
    finger(true, lx, LEVER[1]);
    EXPECT_EQ(b->getConnectTime(), 0);
    EXPECT_TRUE(b->isPultDragged());
    EXPECT_FLOAT_EQ(b->getHookPosition().y - b->getBox(0).y, Boxes::CENNECTED_OFFSET.y);
    finger(false, lx, LEVER[1]);

    // A finger more than a quarter turn from the wheel's angle leaves it still.
    const int before = b->getRotation();
    const Vector2 grip = wheelPoint(*b, static_cast<float>(before));
    finger(true, grip.x, grip.y);
    ASSERT_TRUE(b->isRotating());
    const Vector2 far = wheelPoint(*b, static_cast<float>(before + 120));
    finger(true, far.x, far.y);
    EXPECT_EQ(b->getRotation(), before);
    // Winding up lifts the hooked box; nothing is in its way.
    const Vector2 near = wheelPoint(*b, static_cast<float>(before - 30));
    finger(true, near.x, near.y);
    EXPECT_NEAR(b->getRotation(), before - 30, 1);
    finger(false, near.x, near.y);

    // The panel is drawn centred under the lever and the wheel.
    const auto d = drawn([&](core::graphics::GameCanvas& canvas) { b->redraw(canvas, 0); });
    ASSERT_FALSE(d.empty());
    EXPECT_NEAR(d[0].left + d[0].width / 2.0f, static_cast<float>(sx(*b, 262)), 1.0f);
}

// The lever takes a finger anywhere on its knob, and the trolley goes only the way the finger is
// held off where it pressed: a finger held still, or nearly, leaves it where it stands.
TEST_F(Crane, TrolleyFollowsOnlyAFingerHeldOffThePress) {
    struct Case {
        const char* name;
        float pressDx, pressDy;
        float holdDx;
        int direction;
    };
    const float r = static_cast<float>(Boxes::PULT_RADIUS) - 4.0f;
    const Case cases[] = {
        {"held still on the middle", 0.0f, 0.0f, 0.0f, 0},
        {"held still on the knob's rim", 0.0f, r, 0.0f, 0},
        {"a tremble", r, 0.0f, 2.0f, 0},
        {"held right", -r, 0.0f, 15.0f, 1},
        {"held left", 0.0f, -r, -15.0f, -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open({}, CRANE_X));
        const Boxes& b = *crane();
        const float start = b.getWheelPosition().x;
        const float px = static_cast<float>(sx(b, LEVER[0])) + c.pressDx;
        const float py = static_cast<float>(LEVER[1]) + c.pressDy;
        h.press(px, py);
        ASSERT_TRUE(b.isPultDragged()) << c.name;
        h.frames(10);
        h.moveTo(px + c.holdDx, py);
        h.frames(10);
        h.release(px + c.holdDx, py);
        const float moved = b.getWheelPosition().x - start;
        if (c.direction == 0) {
            EXPECT_FLOAT_EQ(moved, 0.0f) << c.name;
        } else {
            EXPECT_GT(moved * static_cast<float>(c.direction), 10.0f) << c.name;
        }
    }
}

// A box let go while it is still being pulled to the hook stays let go, and the controls are free
// at once.
TEST_F(Crane, DropDuringThePullFreesTheControls) {
    openCrane({{C::ARR_STATE_BOXES_PULT, {0, 198, 292}}});
    auto b = rebuilt<Boxes>(Kinds::KIND_BOXES, CRANE_X);
    ASSERT_TRUE(tapElement(*b, 0, 238));
    b->update();
    b->update();
    ASSERT_GT(b->getConnectTime(), 0);
    ASSERT_TRUE(tapElement(*b, 0, 238));
    EXPECT_EQ(b->getDraggedBoxId(), -1);
    game->gameAction->touchDown = true;
    const float lx = static_cast<float>(sx(*b, LEVER[0]));
    pointer(lx, LEVER[1], lx, LEVER[1]);
    for (int i = 0; i < 60; ++i) {
        b->update();
    }
    EXPECT_TRUE(b->isPultDragged()) << "the lever stayed locked";
    game->gameAction->touchDown = false;
    b->update();
    EXPECT_FLOAT_EQ(b->getBox(0).y, 228.0f) << "the top box should come back to rest on the two below";
    EXPECT_EQ(game->getArrState(C::ARR_STATE_DRAGGED_BOX)->at(0), -1);
}

// The whole crane by finger: the top box to the floor on the left, the next onto it, the right one
// to the floor on the right and the bottom one onto that; then the key lies free and is taken. On
// the way, a reload with a box on the hook keeps it there, and a box reloaded while falling is found
// where it lands.
TEST_F(Crane, ScriptedSessionUncoversAndTakesTheKey) {
    openCrane();
    // Box 0: hook its ring, carry it left, lower it to the floor, drop it.
    turnWheelTo(292);
    moveTrolleyTo(crane()->getBox(0).x);
    hookBox(0);
    moveTrolleyTo(-160.0f);
    EXPECT_FLOAT_EQ(crane()->getBox(0).x, -160.0f);

    // Left with the box on the hook, it is still there on the return.
    ASSERT_TRUE(open({}, CRANE_X));
    ASSERT_EQ(crane()->getDraggedBoxId(), 0);
    EXPECT_FLOAT_EQ(crane()->getHookPosition().y - crane()->getBox(0).y, Boxes::CENNECTED_OFFSET.y);
    EXPECT_FLOAT_EQ(crane()->getBox(0).x, crane()->getHookPosition().x);

    turnWheelTo(1110);
    EXPECT_FLOAT_EQ(crane()->getBox(0).y, static_cast<float>(Boxes::BOX_FLOOR_Y)) << "lowered through the floor";
    EXPECT_FLOAT_EQ(crane()->getHookPosition().y, Boxes::BOX_FLOOR_Y + Boxes::CENNECTED_OFFSET.y)
        << "the hook did not stop with the box";
    dropBox(0);

    // Box 1 slides onto box 0 at its own height.
    turnWheelTo(720);
    moveTrolleyTo(crane()->getBox(1).x);
    hookBox(1);
    moveTrolleyTo(-160.0f);
    dropBox(1);
    EXPECT_FLOAT_EQ(crane()->getBox(1).y, 335.0f);

    // Box 2 to the floor on the right, dropped from high up: reloaded mid-fall it is on the floor.
    turnWheelTo(720);
    moveTrolleyTo(crane()->getBox(2).x);
    hookBox(2);
    turnWheelTo(400);
    moveTrolleyTo(160.0f);
    tapHookOnRing(2);
    ASSERT_EQ(crane()->getDraggedBoxId(), -1);
    h.frames(2);
    ASSERT_LT(crane()->getBox(2).y, 400.0f) << "it should still be falling";
    ASSERT_TRUE(open({}, CRANE_X));
    EXPECT_FLOAT_EQ(crane()->getBox(2).y, static_cast<float>(Boxes::BOX_FLOOR_Y));
    EXPECT_NEAR(crane()->getBox(2).x, 160.0f, 2.0f);

    // The bottom box, lifted off the key onto box 2.
    moveTrolleyTo(crane()->getBox(3).x);
    turnWheelTo(1110);
    hookBox(3);
    turnWheelTo(648);
    moveTrolleyTo(160.0f);
    dropBox(3);
    EXPECT_FLOAT_EQ(crane()->getBox(3).y, 335.0f);

    tapAt(*crane(), -14, 544);
    EXPECT_TRUE(crane()->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOX));
    EXPECT_EQ(slot(C::STATE_KEY_BOX_TAKEN), 1);
    ASSERT_TRUE(open({}, CRANE_X));
    EXPECT_TRUE(crane()->isKeyTaken());
    EXPECT_NEAR(crane()->getBox(3).x, 160.0f, 2.0f);
}

// Stored crane arrays are used only when they fit; otherwise the crane starts as in a new game, with
// one log line.
TEST_F(Crane, StoredArraysAreValidated) {
    openCrane();
    const std::vector<int> goodPositions = {0, 228, -49, 335, 55, 335, 100, 442};
    struct Case {
        const char* name;
        std::vector<int> pult;
        std::vector<int> positions;
        std::vector<int> dragged;
        bool used;
    };
    const Case cases[] = {
        {"all fit", {40, 300, 700}, goodPositions, {1, 0, -48}, true},
        {"nothing hooked", {40, 300, 700}, goodPositions, {-1, 0, -48}, true},
        {"short lever", {40, 300}, goodPositions, {1, 0, -48}, false},
        {"short positions", {40, 300, 700}, {0, 228, -49, 335, 55, 335, 100}, {1, 0, -48}, false},
        {"long positions", {40, 300, 700}, {0, 228, -49, 335, 55, 335, 100, 442, 3}, {1, 0, -48}, false},
        {"short hooked box", {40, 300, 700}, goodPositions, {1, 0}, false},
        {"hooked box 7", {40, 300, 700}, goodPositions, {7, 0, -48}, false},
        {"hooked box -2", {40, 300, 700}, goodPositions, {-2, 0, -48}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setArrState(C::ARR_STATE_BOXES_PULT, std::make_shared<std::vector<int>>(c.pult));
        game->setArrState(C::ARR_STATE_BOXES_POSITIONS, std::make_shared<std::vector<int>>(c.positions));
        game->setArrState(C::ARR_STATE_DRAGGED_BOX, std::make_shared<std::vector<int>>(c.dragged));
        LogCapture log;
        auto b = rebuilt<Boxes>(Kinds::KIND_BOXES, CRANE_X);
        EXPECT_EQ(log.count("crane"), c.used ? 0 : 1);
        if (c.used) {
            EXPECT_FLOAT_EQ(b->getWheelPosition().x, 40.0f);
            EXPECT_FLOAT_EQ(b->getHookPosition().y, 300.0f);
            EXPECT_EQ(b->getRotation(), 700);
            EXPECT_EQ(b->getDraggedBoxId(), c.dragged[0]);
            EXPECT_FLOAT_EQ(b->getBox(3).x, 100.0f);
        } else {
            EXPECT_FLOAT_EQ(b->getWheelPosition().x, 0.0f);
            EXPECT_FLOAT_EQ(b->getHookPosition().y, 125.0f);
            EXPECT_EQ(b->getRotation(), 0);
            EXPECT_EQ(b->getDraggedBoxId(), -1);
            for (int k = 0; k < Boxes::BOXES_COUNT; ++k) {
                EXPECT_FLOAT_EQ(b->getBox(k).x, Boxes::BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)].x);
                EXPECT_FLOAT_EQ(b->getBox(k).y, Boxes::BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)].y);
            }
        }
        // The crane runs and draws from whatever it read.
        for (int i = 0; i < 20; ++i) {
            b->update();
        }
        drawn([&](core::graphics::GameCanvas& canvas) { b->redraw(canvas, 0); });
    }
}

} // namespace
} // namespace com::velk::testing::level7
