/*
 * Runs the barrel through its item tap, its timed scene and a reload, checking slots, inventory
 * and sounds against what the element reports. The first test steps a rebuilt barrel by hand with
 * update(), so each position can be tied to an exact update; the others let the whole level run
 * through its frames. The apple tap has to come first, since it stores the searched slot from
 * which a reopened level later puts the key on the floor.
 */
#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/elements/ElementBarrel.h"

namespace com::velk::testing::level7 {
namespace {

using Barrel = l7::elements::ElementBarrel;

constexpr int BARREL_X = 3078;

class BarrelScene : public Level7Fixture {
protected:
    // Looked up on each call, so a call after openGraveyard gives the barrel of the level now
    // open.
    Barrel* barrel() { return element<Barrel>(Kinds::KIND_BARREL); }
};

// The apple starts the 170-frame scene: the hand rises 57 units, pauses, closes over 7 frames and
// sinks with the apple; the barrel hops and throws the bones at frame 100 of the count, the rubbish
// at 60 and the key at 30. Taps during the scene are refused; the key can be taken once it is out.
TEST_F(BarrelScene, AppleStartsTheHandAndThePiecesFlyOnTheirFrames) {
    ASSERT_TRUE(openGraveyard(BARREL_X));
    auto b = rebuilt<Barrel>(Kinds::KIND_BARREL, BARREL_X);
    select(C::INVENTORY_APPLE);
    ASSERT_TRUE(tapElement(*b, 0, 474));
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_APPLE));
    EXPECT_EQ(slot(C::STATE_KEY_BARREL_SEARCHED), 1);
    EXPECT_EQ(b->getHandTime(), Barrel::HAND_TIME);
    // What the barrel must show after a total of updates since the apple tap. The loop below only
    // steps forward, so rows must stay in ascending order.
    struct Mark {
        int updates;
        float handY;
        float appleY;
        int handFrame;
        bool bones;
        bool trash;
        bool key;
    };
    // The scene counts down from 170, so a throw at count 100 shows after 70 updates, 60 after 110
    // and 30 after 140. The hand sinks 3 units an update from the 41st: -54 there, and 0 at the
    // 59th after 19 steps.
    const Mark marks[] = {
        {19, -57.0f, 0.0f, 0, false, false, false},  {20, -57.0f, 0.0f, 0, false, false, false},
        {26, -57.0f, 0.0f, 1, false, false, false},  {27, -57.0f, 0.0f, 2, false, false, false},
        {40, -57.0f, 0.0f, 2, false, false, false},  {41, -54.0f, 3.0f, 2, false, false, false},
        {59, 0.0f, 57.0f, 2, false, false, false},   {69, 0.0f, 57.0f, 2, false, false, false},
        {70, 0.0f, 57.0f, 2, true, false, false},    {110, 0.0f, 57.0f, 2, false, true, false},
        {139, 0.0f, 57.0f, 2, false, false, false},  {140, 0.0f, 57.0f, 2, false, false, true},
    };
    int done = 0;
    for (const Mark& m : marks) {
        while (done < m.updates) {
            b->update();
            ++done;
            // 170 - 30 = 140, so refusal is checked through update 139; from 140 on the key is out
            // and may be taken.
            if (done < Barrel::HAND_TIME - Barrel::KEY_AT) {
                ASSERT_FALSE(tapElement(*b, 0, 474)) << "a tap taken during the scene at " << done;
            }
        }
        SCOPED_TRACE(m.updates);
        EXPECT_FLOAT_EQ(b->getHandY(), m.handY);
        EXPECT_FLOAT_EQ(b->getAppleY(), m.appleY);
        EXPECT_EQ(b->getHandFrame(), m.handFrame);
        // A false bones or trash flag leaves those pieces unchecked, while the key is compared on
        // every row. Piece 0 is the rubbish, 1 and 2 the bones.
        if (m.bones) {
            EXPECT_TRUE(b->isPieceActive(1) && b->isPieceActive(2));
            EXPECT_FALSE(b->isPieceActive(0));
        }
        if (m.trash) {
            EXPECT_TRUE(b->isPieceActive(0));
        }
        EXPECT_EQ(b->getKey().isActive(), m.key);
        EXPECT_EQ(b->getBarrel().isJumping(), m.bones || m.trash || m.key) << "the barrel hops as it throws";
    }
    int rest = 0;
    // The bound ends the loop even if the count never reaches zero; the sum below then fails
    // instead of the test hanging.
    while (b->getHandTime() > 0 && rest < Barrel::HAND_TIME) {
        b->update();
        ++rest;
    }
    EXPECT_EQ(done + rest, Barrel::HAND_TIME) << "the scene's length";
    for (int i = 0; i < 100; ++i) {
        b->update();
    }
    for (int piece = 0; piece < Barrel::PIECES_COUNT; ++piece) {
        EXPECT_FALSE(b->isPieceActive(piece)) << "piece " << piece << " is still on the screen";
    }
    // The key has moved since it was thrown, so its place is asked for now and its x turned into a
    // draw coordinate for hitTest.
    const auto at = b->getPosition("itemKey");
    select(-1);
    EXPECT_TRUE(b->hitTest(game->getDrawX(static_cast<int>(at.x)), static_cast<int>(at.y)));
    EXPECT_TRUE(b->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BARREL));
    EXPECT_EQ(slot(C::STATE_KEY_BARREL_TAKEN), 1);
}

// Any other item, or none, makes the barrel hop and stays selected.
TEST_F(BarrelScene, WrongItemHopsAndIsKept) {
    ASSERT_TRUE(openGraveyard(BARREL_X));
    Barrel& b = *barrel();
    for (int item : {-1, C::INVENTORY_SKULL}) {
        select(item);
        const int jumps = plays("item_jump");
        tapAt(b, 0, 513);
        EXPECT_TRUE(b.getBarrel().isJumping());
        EXPECT_EQ(plays("item_jump"), jumps + 1);
        EXPECT_EQ(game->inventory->activeItem, item);
        EXPECT_EQ(b.getHandTime(), 0);
        EXPECT_FALSE(b.isKeySearched());
        // Lets the hop end, so the next item's jump check cannot pass on this one.
        h.frames(30);
    }
    EXPECT_FALSE(tapElement(b, 200, 474)) << "beside the barrel";
}

// A level left during the scene comes back with the key lying on the floor and nothing else.
TEST_F(BarrelScene, ReloadMidSceneShowsTheKeyOnTheFloor) {
    ASSERT_TRUE(openGraveyard(BARREL_X));
    select(C::INVENTORY_APPLE);
    tapAt(*barrel(), 0, 474);
    h.frames(50);
    // Guards the setup: without a running scene the reload would prove nothing.
    ASSERT_GT(barrel()->getHandTime(), 0);
    ASSERT_TRUE(openGraveyard(BARREL_X));
    Barrel& b = *barrel();
    EXPECT_TRUE(b.isKeySearched());
    EXPECT_EQ(b.getHandTime(), 0);
    EXPECT_TRUE(b.getKey().isActive());
    // The key rests at its bottom at once, with no fall replayed.
    EXPECT_EQ(b.getKey().getY(), static_cast<int>(b.getKey().getBottomY()));
    const auto at = b.getPosition("itemKey");
    h.tap(static_cast<float>(game->getDrawX(static_cast<int>(at.x))), at.y);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BARREL));
    // A second reopening shows that the taken key stays gone.
    ASSERT_TRUE(openGraveyard(BARREL_X));
    EXPECT_TRUE(barrel()->isKeyTaken());
    EXPECT_FALSE(barrel()->getKey().isActive());
}

} // namespace
} // namespace com::velk::testing::level7
