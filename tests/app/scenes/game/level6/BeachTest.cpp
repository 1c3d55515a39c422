#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementBeacon.h"
#include "app/scenes/game/level6/elements/ElementPalm1.h"
#include "app/scenes/game/level6/elements/ElementPalm2.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementBeacon;
using l6::elements::ElementPalm1;
using l6::elements::ElementPalm2;

class Beach : public Level6Fixture {};

// The sword is taken once, with the pick sound, into the inventory and its slot; a selected item is
// neither used nor deselected; once taken, or when the slot says so, the palm lets taps through.
TEST_F(Beach, TheSwordIsTakenOnce) {
    openBeach(1075);
    auto* palm = element<ElementPalm1>(Kinds::KIND_PALM_1);
    ASSERT_NE(palm, nullptr);
    select(C::INVENTORY_SHOVEL);
    EXPECT_FALSE(tapElement(*palm, 66, 100)) << "above the sword";
    const int picks = plays("item_pick");
    tapAt(*palm, 66, 193);
    EXPECT_TRUE(palm->isSwordTaken());
    EXPECT_EQ(plays("item_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SWORD));
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_SHOVEL);
    EXPECT_EQ(slot(C::STATE_SWORD_TAKEN), 1);
    EXPECT_FALSE(tapElement(*palm, 66, 193));
    EXPECT_EQ(plays("item_pick"), picks + 1);
    EXPECT_EQ(palm->getPosition("HIT_SWORD").x, 1075.0f + 66.0f);
    auto reopened = rebuilt<ElementPalm1>(Kinds::KIND_PALM_1, 1075);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isSwordTaken());
    EXPECT_FALSE(tapElement(*reopened, 66, 193));
}

// Three quick taps send three coconuts flying at once; the fourth falls through. Each burst leaves
// two shells, and only the third coconut's burst releases the key, which is taken once.
TEST_F(Beach, CoconutsFallBurstAndTheLastLeavesTheKey) {
    openBeach(2182);
    auto* palm = element<ElementPalm2>(Kinds::KIND_PALM_2);
    ASSERT_NE(palm, nullptr);
    EXPECT_EQ(palm->getPosition("HIT_NUTS").y, 186.0f);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(tapElement(*palm, 8, 186)) << "tap " << n;
        EXPECT_EQ(slot(C::STATE_NUTS_DROPPED), n);
        EXPECT_TRUE(palm->isNutFalling(n - 1));
    }
    EXPECT_FALSE(tapElement(*palm, 8, 186)) << "a fourth tap";
    EXPECT_EQ(slot(C::STATE_NUTS_DROPPED), 3);
    const int bursts = plays("explode2");
    bool keyBeforeLast = false;
    for (int i = 0; i < 60 && !palm->isNutSplit(2); ++i) {
        h.frames(1);
        keyBeforeLast = keyBeforeLast || (palm->isKeySearched() && !palm->isNutSplit(2));
    }
    ASSERT_TRUE(palm->isNutSplit(2));
    EXPECT_FALSE(keyBeforeLast);
    EXPECT_TRUE(palm->isNutSplit(0) && palm->isNutSplit(1));
    EXPECT_EQ(plays("explode2"), bursts + 3);
    EXPECT_TRUE(palm->isKeySearched());
    EXPECT_EQ(plays("key_drop_down"), 1);
    h.frames(60);
    const auto& key = palm->getKey();
    ASSERT_TRUE(key.isActive());
    EXPECT_EQ(key.getY(), 560);
    const int picks = plays("key_pick");
    EXPECT_TRUE(tapElement(*palm, key.getX(), key.getY() - 20));
    EXPECT_EQ(plays("key_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_COCOS));
    EXPECT_EQ(slot(C::STATE_KEY_COCOS_TAKEN), 1);
    EXPECT_FALSE(key.isActive());
    EXPECT_FALSE(tapElement(*palm, key.getX(), key.getY() - 20));
}

// What a reopened palm shows from its slots: coconuts already knocked down do not hang again, a key
// released but not taken lies at rest, and a count outside 0..3 is read clamped with one log line.
TEST_F(Beach, ThePalmReopensFromItsSlots) {
    struct Case {
        int dropped;
        int keyTaken;
        int readAs;
        bool keyLying;
        bool logged;
    };
    const Case cases[] = {{0, 0, 0, false, false}, {2, 0, 2, false, false}, {3, 0, 3, true, false},
                          {3, 1, 3, false, false}, {-2, 0, 0, false, true},  {7, 0, 3, true, true}};
    openBeach(2182);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dropped " << c.dropped << " taken " << c.keyTaken);
        LogCapture log;
        game->setState(C::STATE_NUTS_DROPPED, c.dropped);
        game->setState(C::STATE_KEY_COCOS_TAKEN, c.keyTaken);
        auto palm = rebuilt<ElementPalm2>(Kinds::KIND_PALM_2, 2182);
        ASSERT_NE(palm, nullptr);
        EXPECT_EQ(palm->getNutsDropped(), c.readAs);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(palm->isNutSplit(k), k < c.readAs) << "coconut " << k;
            EXPECT_FALSE(palm->isNutFalling(k));
        }
        EXPECT_EQ(palm->getKey().isActive(), c.keyLying);
        if (c.keyLying) {
            EXPECT_EQ(palm->getKey().getY(), 560);
        }
        EXPECT_EQ(log.count("coconuts count"), c.logged ? 1 : 0);
        // The bunch takes a tap only while a coconut hangs.
        EXPECT_EQ(tapElement(*palm, 8, 186), c.readAs < 3);
    }
}

// Each turn of the crank swings the handle over and back in 20 frames and lifts the lamp by 3; the
// third drops the lamp. A tap on the crank while it turns is no turn; a turn after the third swings
// the handle and plays, and changes nothing else.
TEST_F(Beach, TheCrankLiftsAndDropsTheLamp) {
    openBeach(3836);
    auto* beacon = element<ElementBeacon>(Kinds::KIND_BEACON);
    ASSERT_NE(beacon, nullptr);
    // The lamp on top only shakes.
    const int shakes = plays("door_shake");
    EXPECT_TRUE(tapElement(*beacon, -9, 172));
    EXPECT_EQ(plays("door_shake"), shakes + 1);
    EXPECT_TRUE(beacon->getLampOnTop().isShaken());
    EXPECT_FALSE(beacon->isLampSearched());
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        const int rotations = plays("rotate");
        tapAt(*beacon, 99, 395);
        EXPECT_EQ(plays("rotate"), rotations + 1);
        ASSERT_TRUE(beacon->isTurning());
        EXPECT_FALSE(tapElement(*beacon, 99, 395)) << "a tap while it turns goes on to the shovel rule";
        EXPECT_EQ(plays("rotate"), rotations + 1);
        float highest = beacon->getStickAngle();
        for (int i = 0; i < 25 && beacon->isTurning(); ++i) {
            h.frames(1);
            highest = std::max(highest, beacon->getStickAngle());
        }
        EXPECT_FALSE(beacon->isTurning());
        EXPECT_FLOAT_EQ(highest, 45.0f);
        EXPECT_FLOAT_EQ(beacon->getStickAngle(), -45.0f);
        EXPECT_EQ(beacon->getTurns(), std::min(turn, 3));
        EXPECT_EQ(slot(C::STATE_LAMP_ROTATE_COUNT), std::min(turn, 3));
        EXPECT_EQ(beacon->isLampSearched(), turn >= 3);
        if (turn < 3) {
            EXPECT_NEAR(beacon->getLampOffset(), 3.0f * static_cast<float>(turn), 1e-3f);
        }
    }
    EXPECT_EQ(plays("item_drop_down"), 1);
    EXPECT_FALSE(tapElement(*beacon, -9, 172)) << "the lamp is no longer on top";
    h.frames(60);
    const auto& lamp = beacon->getLamp();
    ASSERT_TRUE(lamp.isActive());
    EXPECT_EQ(lamp.getY(), 560);
    const int picks = plays("item_pick");
    EXPECT_TRUE(tapElement(*beacon, lamp.getX(), lamp.getY() - 20));
    EXPECT_EQ(plays("item_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_LAMP));
    EXPECT_EQ(slot(C::STATE_LAMP_TAKEN), 1);
    EXPECT_TRUE(beacon->isLampTaken());
}

// The shovel is taken once, from either of its circles.
TEST_F(Beach, TheShovelIsTakenOnce) {
    openBeach(3836);
    auto* beacon = element<ElementBeacon>(Kinds::KIND_BEACON);
    ASSERT_NE(beacon, nullptr);
    EXPECT_TRUE(tapElement(*beacon, 139, 497));
    EXPECT_TRUE(beacon->isShovelTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SHOVEL));
    EXPECT_EQ(slot(C::STATE_SHOVEL_TAKEN), 1);
    EXPECT_FALSE(tapElement(*beacon, 153, 432));
    EXPECT_EQ(beacon->getPosition("HIT_STICK").x, 3836.0f + 99.0f);
}

// A reopened beacon shows its stored turns: the lamp lifted by 3 a turn, a dropped lamp at rest,
// and a stored count outside 0..3 clamped with one log line.
TEST_F(Beach, TheBeaconReopensFromItsSlots) {
    struct Case {
        int turns;
        int lampTaken;
        int readAs;
        bool lampLying;
        bool logged;
    };
    const Case cases[] = {{0, 0, 0, false, false}, {2, 0, 2, false, false}, {3, 0, 3, true, false},
                          {3, 1, 3, false, false}, {9, 0, 3, true, true},   {-1, 0, 0, false, true}};
    openBeach(3836);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "turns " << c.turns << " taken " << c.lampTaken);
        LogCapture log;
        game->setState(C::STATE_LAMP_ROTATE_COUNT, c.turns);
        game->setState(C::STATE_LAMP_TAKEN, c.lampTaken);
        auto beacon = rebuilt<ElementBeacon>(Kinds::KIND_BEACON, 3836);
        ASSERT_NE(beacon, nullptr);
        EXPECT_EQ(beacon->getTurns(), c.readAs);
        EXPECT_FLOAT_EQ(beacon->getLampOffset(), 3.0f * static_cast<float>(c.readAs));
        EXPECT_EQ(beacon->isLampSearched(), c.readAs == 3);
        EXPECT_EQ(beacon->getLamp().isActive(), c.lampLying);
        EXPECT_EQ(log.count("beacon's turns"), c.logged ? 1 : 0);
    }
}

} // namespace
} // namespace com::velk::testing::level6
