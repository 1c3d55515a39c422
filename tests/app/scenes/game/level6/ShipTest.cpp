#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementShip.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementShip;
using l6::minigames::ModelShip;

const std::vector<int> ALL_AFLOAT = {-471, 575, -390, 575, -121, 575, 315, 575};
const std::vector<int> ALL_ABOARD = {-471, 359, -390, 380, -121, 420, 315, 426};

class Ship : public Level6Fixture {
protected:
    ElementShip* openShip(int centre = 6407, const std::map<int, std::vector<int>>& boards = {},
                          const std::map<int, int>& slots = {}) {
        EXPECT_TRUE(open(slots, centre, boards)) << "level 6 never became ready";
        return level == nullptr ? nullptr : element<ElementShip>(Kinds::KIND_SHIP);
    }
    ModelShip& model() { return *level->modelShip; }
    const core::misc::PhysicsObject& barrel(int i) { return model().barrels[static_cast<std::size_t>(i)]; }
    // Where a barrel is on the canvas now.
    core::misc::Vector2 barrelOnScreen(const ElementShip& ship, int i) {
        const auto& b = barrel(i);
        const bool onHull = !model().isInSea(i);
        return {static_cast<float>(sx(ship, 0)) + b.x, b.y + (onHull ? ship.getYOffset() : 0.0f)};
    }
    // The finger as the ship reads it, then one frame of the ship alone.
    void finger(ElementShip& ship, core::misc::Vector2 start, core::misc::Vector2 now, bool down) {
        pointer(start.x, start.y, now.x, now.y);
        game->gameAction->touchDown = down;
        ship.update();
    }
    // On the anchor's upper part, clear of a barrel floating beside it.
    core::misc::Vector2 anchorGrip(const ElementShip& ship) {
        return {static_cast<float>(sx(ship, 0)) + model().anchorPosition.x + 4.0f,
                model().anchorPosition.y + 5.0f + ship.getYOffset()};
    }
    // Pulls the anchor towards each target in steps of at most 10 units, as one held finger.
    void haulAnchor(ElementShip& ship, const std::vector<core::misc::Vector2>& targets) {
        const core::misc::Vector2 press = anchorGrip(ship);
        const core::misc::Vector2 from = model().anchorPosition;
        finger(ship, press, press, true);
        core::misc::Vector2 at = from;
        for (const auto& t : targets) {
            const float d = std::hypot(t.x - at.x, t.y - at.y);
            const int steps = std::max(1, static_cast<int>(std::ceil(d / 10.0f)));
            const core::misc::Vector2 a = at;
            for (int s = 1; s <= steps; ++s) {
                const float k = static_cast<float>(s) / static_cast<float>(steps);
                at = {a.x + (t.x - a.x) * k, a.y + (t.y - a.y) * k};
                finger(ship, press, {press.x + at.x - from.x, press.y + at.y - from.y}, true);
            }
        }
    }
    std::vector<int> stored(int arrayId) const {
        const auto& a = game->getArrState(arrayId);
        return a ? *a : std::vector<int>{};
    }
};

// A fresh ship carries barrels 0 and 3, so it sits 41 deep, with the anchor at the first path point;
// the depth depends only on how many barrels rest aboard.
TEST_F(Ship, AFreshShipAndItsWeights) {
    ElementShip* ship = openShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(model().barrelsOnShip, 2);
    EXPECT_EQ(model().getBarrlesWeight(), 41);
    EXPECT_EQ(ship->getShipYOffset(), 41);
    EXPECT_EQ(model().anchorPointIdx, 0);
    EXPECT_EQ(model().anchorPosition, (core::misc::Vector2{-515, 469}));
    const int weights[] = {0, 29, 41, 53, 103};
    for (int n = 0; n <= 4; ++n) {
        model().barrelsInstalled = n;
        EXPECT_EQ(model().getBarrlesWeight(), weights[n]) << n << " aboard";
    }
}

// Stored barrels and anchor are used only as a drag could have left them; anything else gives the
// initial barrels or the path point, with one log line, so no barrel is out of reach for good.
TEST_F(Ship, StoredStateIsCheckedBeforeUse) {
    struct Case {
        std::string name;
        std::vector<int> barrels;
        int pointIdx;
        std::vector<int> anchor;
        int onShip;
        core::misc::Vector2 anchorAt;
        int expectedIdx;
        int logs;
    };
    std::vector<int> outside = ALL_AFLOAT;
    outside[6] = 400;
    std::vector<int> sunk = ALL_AFLOAT;
    sunk[3] = 700;
    const Case cases[] = {
        {"all afloat", ALL_AFLOAT, 0, {}, 0, {-515, 469}, 0, 0},
        {"all aboard", ALL_ABOARD, 0, {}, 4, {-515, 469}, 0, 0},
        {"short barrels", {-471, 575, -390, 575, -121, 575, 315}, 0, {}, 2, {-515, 469}, 0, 1},
        {"a barrel beyond the deck", outside, 0, {}, 2, {-515, 469}, 0, 1},
        {"a barrel under the sea", sunk, 0, {}, 2, {-515, 469}, 0, 1},
        {"anchor on its chain", {}, 3, {-200, 557}, 2, {-200, 557}, 3, 0},
        {"anchor at a point, nothing stored", {}, 5, {}, 2, {71, 472}, 5, 0},
        {"point out of range", {}, 12, {}, 2, {-515, 469}, 0, 1},
        {"negative point", {}, -1, {-515, 469}, 2, {-515, 469}, 0, 1},
        {"anchor off its chain", {}, 3, {0, 0}, 2, {-102, 557}, 3, 1},
        {"anchor beside another point", {}, 3, {357, 500}, 2, {-102, 557}, 3, 1},
        {"three anchor values", {}, 3, {-200, 557, 1}, 2, {-102, 557}, 3, 1},
    };
    openShip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setArrState(C::ARR_STATE_SHIP_BARRELS_POSITION, std::make_shared<std::vector<int>>(c.barrels));
        game->setArrState(C::ARR_STATE_SHIP_ANCHOR_POSITION, std::make_shared<std::vector<int>>(c.anchor));
        game->setState(C::STATE_SHIP_ANCHOR_POINT_IDX, c.pointIdx);
        LogCapture log;
        ModelShip m(game);
        EXPECT_EQ(m.barrelsOnShip, c.onShip);
        EXPECT_EQ(m.barrelsInstalled, c.onShip);
        EXPECT_EQ(m.anchorPointIdx, c.expectedIdx);
        EXPECT_EQ(m.anchorPosition, c.anchorAt);
        EXPECT_EQ(log.count("Level 6:"), c.logs);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(m.barrels[static_cast<std::size_t>(i)].x, -580.0f);
            EXPECT_LE(m.barrels[static_cast<std::size_t>(i)].x, 322.0f);
            EXPECT_LE(m.barrels[static_cast<std::size_t>(i)].y, 575.0f);
        }
    }
}

// Barrels dragged through the real input: let go above a stretch of deck a barrel falls onto it and
// counts once at rest (the ship then sinks a unit a frame); let go below the deck, over the gap
// between the stretches, or taken no further than a tap, it goes to (or stays in) the sea or stays
// put. Every release is stored.
TEST_F(Ship, BarrelsDropOntoTheDeckOrIntoTheSea) {
    struct Case {
        std::string name;
        int barrel;
        float dx;
        float dy;
        float targetY;
        int onShip;
    };
    const Case cases[] = {
        {"afloat, up over the middle deck", 2, 0.0f, -220.0f, 420.0f, 3},
        {"afloat, up over the gap", 2, 200.0f, -220.0f, 575.0f, 2},
        {"aboard, down below its deck", 3, 0.0f, 140.0f, 575.0f, 1},
        {"aboard, a tap", 3, 0.0f, 0.0f, 426.0f, 2},
        {"aboard, slid a little down", 3, 0.0f, 60.0f, 426.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementShip* ship = openShip(6407, {{C::ARR_STATE_SHIP_BARRELS_POSITION, {}}});
        ASSERT_NE(ship, nullptr);
        const float x0 = barrel(c.barrel).x;
        const core::misc::Vector2 at = barrelOnScreen(*ship, c.barrel);
        const int clicks = plays("snd_click");
        h.drag(at.x, at.y, at.x + c.dx, at.y + c.dy, 6);
        EXPECT_EQ(plays("snd_click"), clicks + 1) << "taking hold";
        EXPECT_EQ(barrel(c.barrel).targetY, c.targetY);
        EXPECT_EQ(model().barrelsOnShip, c.onShip);
        h.frames(40);
        EXPECT_FALSE(barrel(c.barrel).active) << "at rest";
        EXPECT_EQ(barrel(c.barrel).y, c.targetY);
        EXPECT_EQ(barrel(c.barrel).x, x0 + c.dx);
        EXPECT_EQ(model().barrelsInstalled, c.onShip);
        h.frames(70);
        EXPECT_EQ(ship->getShipYOffset(), model().getBarrlesWeight());
        const std::vector<int> saved = stored(C::ARR_STATE_SHIP_BARRELS_POSITION);
        if (c.dx == 0.0f && std::fabs(c.dy) < 100.0f) {
            EXPECT_TRUE(saved.empty()) << "nothing moved, nothing stored";
        } else {
            ASSERT_EQ(saved.size(), 8u);
            EXPECT_EQ(saved[static_cast<std::size_t>(2 * c.barrel)], static_cast<int>(x0 + c.dx));
            EXPECT_EQ(saved[static_cast<std::size_t>(2 * c.barrel + 1)], static_cast<int>(c.targetY));
        }
        EXPECT_TRUE(game->swipeAllowed);
    }
}

// A swipe of the panorama that starts beside a barrel and passes over it scrolls on and leaves the
// barrel; of two overlapping barrels the higher id is taken and drawn on top.
TEST_F(Ship, OnlyAPressOnABarrelTakesIt) {
    ElementShip* ship = openShip();
    ASSERT_NE(ship, nullptr);
    const core::misc::Vector2 b2 = barrelOnScreen(*ship, 2);
    const int levelX = game->levelX;
    h.drag(b2.x - 150.0f, b2.y, b2.x + 150.0f, b2.y, 10);
    EXPECT_EQ(barrel(2).x, -121.0f);
    EXPECT_EQ(ship->getBarrelDragged(), -1);
    EXPECT_NE(game->levelX, levelX) << "the panorama scrolled";

    model().barrels[1].x = -130.0f;
    const core::misc::Vector2 both = barrelOnScreen(*ship, 2);
    finger(*ship, both, both, true);
    EXPECT_EQ(ship->getBarrelDragged(), 2);
    EXPECT_EQ(model().barrelsOrder.back(), 2);
    EXPECT_FALSE(game->swipeAllowed);
    finger(*ship, both, both, false);
    EXPECT_TRUE(game->swipeAllowed);
}

// The flag's key is within reach only with all four barrels aboard (the ship 103 deep).
TEST_F(Ship, TheKeyComesDownWithFourBarrelsAboard) {
    ElementShip* ship = openShip(6407, {{C::ARR_STATE_SHIP_BARRELS_POSITION, {-471, 359, -390, 380, -121, 575, 315, 426}}});
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getShipYOffset(), 53);
    for (int i = 0; i < 200; ++i) {
        ship->update();
        ASSERT_FALSE(tapElement(*ship, -178, 3)) << "frame " << i;
    }
    ship = openShip(6407, {{C::ARR_STATE_SHIP_BARRELS_POSITION, ALL_ABOARD}});
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getShipYOffset(), 103);
    const core::misc::Vector2 key = ship->getPosition("HIT_KEY");
    EXPECT_NEAR(key.y, 25.0f, 5.0f);
    const int picks = plays("key_pick");
    EXPECT_TRUE(tapElement(*ship, -178, static_cast<int>(key.y)));
    EXPECT_TRUE(model().keyTaken);
    EXPECT_EQ(slot(C::STATE_SHIP_KEY_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SHIP));
    EXPECT_EQ(plays("key_pick"), picks + 1);
    EXPECT_FALSE(tapElement(*ship, -178, static_cast<int>(key.y)));
}

// With no barrel aboard the anchor follows the finger along its whole chain and gives its key at the
// last point; loaded, the drag ends where the chain dips into the sea, and nothing is stored until a
// finger lets go of a held anchor.
TEST_F(Ship, TheAnchorIsHauledAlongItsChain) {
    std::vector<core::misc::Vector2> path(ModelShip::ANCHOR_PATH.begin() + 1, ModelShip::ANCHOR_PATH.end());
    ElementShip* ship = openShip(6407, {{C::ARR_STATE_SHIP_BARRELS_POSITION, ALL_AFLOAT}});
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getShipYOffset(), 0);
    const int completes = plays("snd_complete");
    haulAnchor(*ship, path);
    EXPECT_TRUE(model().anchorTaken);
    EXPECT_EQ(model().anchorPointIdx, 11);
    EXPECT_EQ(slot(C::STATE_SHIP_ANCHOR_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_ANCHOR));
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_FALSE(ship->isAnchorDragged());
    EXPECT_TRUE(game->swipeAllowed);

    ship = openShip(6407, {{C::ARR_STATE_SHIP_BARRELS_POSITION, {}}, {C::ARR_STATE_SHIP_ANCHOR_POSITION, {}}},
                    {{C::STATE_SHIP_ANCHOR_POINT_IDX, 0}, {C::STATE_SHIP_ANCHOR_TAKEN, 0}});
    ASSERT_NE(ship, nullptr);
    haulAnchor(*ship, {{-400, 469}});
    EXPECT_TRUE(ship->isAnchorDragged());
    EXPECT_TRUE(stored(C::ARR_STATE_SHIP_ANCHOR_POSITION).empty()) << "stored while still held";
    finger(*ship, {0, 0}, {0, 0}, false);
    EXPECT_EQ(stored(C::ARR_STATE_SHIP_ANCHOR_POSITION), (std::vector<int>{-400, 469}));
    EXPECT_EQ(slot(C::STATE_SHIP_ANCHOR_POINT_IDX), 0);

    haulAnchor(*ship, {{-328, 469}, {-328, 557}, {-102, 557}});
    EXPECT_FALSE(ship->isAnchorDragged()) << "the sea ends the drag";
    EXPECT_EQ(model().anchorPosition.x, -328.0f);
    EXPECT_GE(model().anchorPosition.y + ship->getYOffset(), 570.0f);
    EXPECT_LT(model().anchorPosition.y, 545.0f);
    EXPECT_FALSE(model().anchorTaken);
    EXPECT_EQ(stored(C::ARR_STATE_SHIP_ANCHOR_POSITION), (std::vector<int>{-400, 469})) << "the sea stores nothing";
}

// An anchor left where the loaded ship's bobbing carries it around the water line is taken hold of at
// most once by a finger that stays on it, and not at all while it is in the sea.
TEST_F(Ship, AnAnchorAtTheWaterLineIsNotGrabbedOverAndOver) {
    for (int y : {534, 527}) {
        SCOPED_TRACE("anchor at y " + std::to_string(y));
        ElementShip* ship = openShip(6407 - 200, {{C::ARR_STATE_SHIP_ANCHOR_POSITION, {-328, y}}},
                                     {{C::STATE_SHIP_ANCHOR_POINT_IDX, 1}});
        ASSERT_NE(ship, nullptr);
        ASSERT_EQ(model().anchorPosition, (core::misc::Vector2{-328, static_cast<float>(y)}));
        const int clicks = plays("snd_click");
        const core::misc::Vector2 grip = anchorGrip(*ship);
        for (int i = 0; i < 320; ++i) {
            finger(*ship, grip, grip, true);
        }
        EXPECT_LE(plays("snd_click"), clicks + (y == 534 ? 0 : 1));
        finger(*ship, grip, grip, false);
    }
}

// The sword saws at the rod for 30 frames (further taps meanwhile are refused) and then gives the rod
// for the sword; any other item shakes the rod, which takes no tap while it shakes.
TEST_F(Ship, TheSwordCutsTheRodLoose) {
    ElementShip* ship = openShip(6407 - 300);
    ASSERT_NE(ship, nullptr);
    const core::misc::Vector2 rod = ship->getPosition("HIT_ROD");
    const int rx = static_cast<int>(rod.x) - 6407;
    const int ry = static_cast<int>(rod.y);
    select(C::INVENTORY_BOMB);
    const int rotates = plays("snd_rotate");
    EXPECT_TRUE(tapElement(*ship, rx, ry));
    EXPECT_EQ(plays("snd_rotate"), rotates + 1);
    EXPECT_EQ(ship->getRodShakeTime(), ElementShip::ROD_SHAKE_TIME);
    EXPECT_FALSE(tapElement(*ship, rx, ry)) << "while it shakes";
    for (int i = 0; i < ElementShip::ROD_SHAKE_TIME; ++i) {
        ship->update();
    }
    select(C::INVENTORY_SWORD);
    const int saws = plays("snd_saw");
    EXPECT_TRUE(tapElement(*ship, rx, ry));
    EXPECT_EQ(ship->getCutTime(), ElementShip::CUT_TIME);
    EXPECT_EQ(plays("snd_saw"), saws + 1);
    for (int i = 0; i < ElementShip::CUT_TIME - 1; ++i) {
        ship->update();
        ASSERT_FALSE(tapElement(*ship, rx, ry)) << "a tap during the cut";
    }
    EXPECT_EQ(plays("snd_saw"), saws + 1);
    EXPECT_FALSE(model().rodRemoved);
    ship->update();
    EXPECT_TRUE(model().rodRemoved);
    EXPECT_EQ(slot(C::STATE_SHIP_ROD_REMOVED), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_ROD));
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SWORD));
    EXPECT_FALSE(tapElement(*ship, rx, ry));
}

// The bomb is taken once; each cap opens for 20 frames to show its digit and takes no tap until its
// 40 frames are over; the window lights the next key of its code every 45 frames.
TEST_F(Ship, BombCapsAndWindow) {
    ElementShip* ship = openShip(6407);
    ASSERT_NE(ship, nullptr);
    const core::misc::Vector2 bomb = ship->getPosition("HIT_BOMB");
    EXPECT_TRUE(tapElement(*ship, static_cast<int>(bomb.x) - 6407, static_cast<int>(bomb.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_BOMB));
    EXPECT_EQ(slot(C::STATE_BOMB_TAKEN), 1);
    EXPECT_FALSE(tapElement(*ship, static_cast<int>(bomb.x) - 6407, static_cast<int>(bomb.y)));

    for (int k = 0; k < ElementShip::CAPS_COUNT; ++k) {
        SCOPED_TRACE("cap " + std::to_string(k + 1));
        const core::misc::Vector2 cap = ship->getPosition("HIT_CAP" + std::to_string(k + 1));
        const int cx = static_cast<int>(cap.x) - 6407;
        const int cy = static_cast<int>(cap.y);
        EXPECT_TRUE(tapElement(*ship, cx, cy));
        int openFrames = 0;
        for (int i = 1; i <= ElementShip::CAP_TIME; ++i) {
            ship->update();
            openFrames += ship->getCapOpenK(k) >= 0.8f ? 1 : 0;
            if (i < ElementShip::CAP_TIME) {
                ASSERT_FALSE(tapElement(*ship, cx, cy)) << "frame " << i;
            }
        }
        EXPECT_GE(openFrames, 10);
        EXPECT_EQ(ship->getCapOpenK(k), 0.0f) << "folded back";
        EXPECT_TRUE(tapElement(*ship, cx, cy));
    }

    ElementShip* fresh = openShip(6407);
    ASSERT_NE(fresh, nullptr);
    std::vector<int> lit;
    for (int i = 0; i < 6 * ElementShip::WINDOW_STEP; ++i) {
        if (i % ElementShip::WINDOW_STEP == 0) {
            lit.push_back(fresh->getWindowKey());
        }
        fresh->update();
    }
    EXPECT_EQ(lit.size(), 6u);
    EXPECT_EQ(fresh->getWindowKey(), lit.front()) << "the cycle wraps after six keys";
    std::vector<int> cycle(C::SHIP_WINDOW_CODE_ARR.begin(), C::SHIP_WINDOW_CODE_ARR.end());
    std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), lit.front()), cycle.end());
    EXPECT_EQ(lit, cycle);
}

} // namespace
} // namespace com::velk::testing::level6
