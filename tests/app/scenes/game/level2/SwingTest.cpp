/*
 * Checks the see-saw puzzle of the circus through its element: which taps it refuses, the throw
 * that the stone sets off, and the state it comes back with. The throw is followed frame by frame,
 * each wait stopping at the first frame that meets its condition, so the checks after it hold for
 * that moment and their order matters. Sounds, the inventory and the saved slots are checked
 * beside the positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkey.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkeyTop.h"
#include "app/scenes/game/level2/elements/ElementSwing.h"

namespace com::velk::testing::level2 {
namespace {

constexpr int PLACE_X = l2::elements::ElementSwing::STONE_PLACE_X;
constexpr int PLACE_Y = l2::elements::ElementSwing::STONE_PLACE_Y;

using SwingElement = l2::elements::ElementSwing;

// The same x as the see-saw's entry in the level's placement table; the rebuilt element is put
// there too, so a move in the table has to be followed here.
constexpr int SWING_X = 4660;

class Swing : public Level2Fixture {};

// Before the throw the upper monkey and its key are not there to tap, and the stone's place takes
// only the stone.
TEST_F(Swing, BeforeTheThrowOnlyTheStoneTipsIt) {
    ASSERT_TRUE(open({}, SWING_X));
    auto* swing = element<SwingElement>(K::KIND_SWING);
    ASSERT_NE(swing, nullptr);
    struct Tap {
        int lx, ly;
        int item;
    };
    // An item of -1 means nothing is selected. The last tap holds the right item but misses the
    // stone's place, so the item alone is not enough.
    for (const Tap& t : std::vector<Tap>{{-100, 38, -1}, {-180, SwingElement::KEY_Y, -1}, {PLACE_X, PLACE_Y, -1},
                                         {PLACE_X, PLACE_Y, C::INVENTORY_KEY_BALL}, {182, 513, C::INVENTORY_STONE}}) {
        SCOPED_TRACE("tap " + std::to_string(t.lx) + ", " + std::to_string(t.ly) + " with " + std::to_string(t.item));
        select(t.item);
        EXPECT_FALSE(tapElement(*swing, t.lx, t.ly));
        EXPECT_FALSE(swing->isStonePlaced());
    }
    // The loop ends with the stone selected, so it is put away before the monkey is tapped.
    select(-1);
    const int voices = plays("snd_monkey");
    EXPECT_TRUE(tapElement(*swing, -178, 449));
    EXPECT_EQ(plays("snd_monkey"), voices + 1);
    EXPECT_FALSE(tapElement(*swing, -178, 449)) << "while it speaks";
}

// The throw: the plank tips while the stone is still above its resting place, the lower monkey is
// thrown off, the upper one waits 20 frames once the lower has left, comes down, and its key can be
// taken only once it is low enough. A reopened see-saw shows the end at once.
TEST_F(Swing, TheStoneLaunchesOneMonkeyAndBringsTheOtherWithTheKey) {
    ASSERT_TRUE(open({}, SWING_X));
    auto* swing = element<SwingElement>(K::KIND_SWING);
    ASSERT_NE(swing, nullptr);
    select(C::INVENTORY_STONE);
    const int throws = plays("snd_throw");
    EXPECT_TRUE(tapElement(*swing, PLACE_X, PLACE_Y));
    EXPECT_TRUE(swing->isStonePlaced());
    EXPECT_EQ(plays("snd_throw"), throws + 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_STONE));
    EXPECT_EQ(slot(C::STATE_SWING_STONE_PLACED), 1);

    // The plank goes from -20 to 20 degrees; this stops at the first frame of the tipping.
    ASSERT_TRUE(h.runUntil([&] { return swing->getSwingRotation() > -20.0f; }, 120));
    EXPECT_GT(swing->getStone().y, -140.0f);
    EXPECT_LT(swing->getStone().y, 0.0f) << "the stone is still falling onto the tipped end";
    EXPECT_TRUE(swing->getMonkey().isJumping);
    // A total and not a difference: no jump may have sounded before the throw either.
    EXPECT_EQ(plays("snd_monkey_jump"), 1);
    // Any of the three cries may be the one played, so their sum is compared.
    const int cries = plays("snd_monkey_1") + plays("snd_monkey_2") + plays("snd_monkey_3");
    ASSERT_TRUE(h.runUntil([&] { return swing->getMonkeyY() <= SwingElement::MONKEY_LEFT_Y; }, 60));
    EXPECT_GT(swing->getMonkeyTopIdle(), 10);
    EXPECT_FLOAT_EQ(swing->getMonkeyTopY(), 0.0f) << "still waiting";
    EXPECT_FLOAT_EQ(swing->getSwingRotation(), 20.0f);
    EXPECT_FLOAT_EQ(swing->getStone().y, 0.0f) << "resting on the plank's end";
    // The limit of 30 frames leaves room for the 20 of waiting.
    ASSERT_TRUE(h.runUntil([&] { return swing->getMonkeyTopY() > 0.0f; }, 30));
    EXPECT_EQ(plays("snd_monkey_1") + plays("snd_monkey_2") + plays("snd_monkey_3"), cries + 1);
    select(-1);
    // The monkey's y grows as it comes down; it must not have passed the limit yet, or the refused
    // tap below would prove nothing.
    EXPECT_LE(swing->getMonkeyTopY(), SwingElement::MONKEY_TOP_REACH_Y);
    EXPECT_FALSE(tapElement(*swing, -180, SwingElement::KEY_Y)) << "not yet low enough";
    ASSERT_TRUE(h.runUntil([&] { return swing->getMonkeyTopY() > SwingElement::MONKEY_TOP_REACH_Y; }, 20));
    const int picks = plays("snd_key_pick");
    EXPECT_TRUE(tapElement(*swing, -180, SwingElement::KEY_Y));
    EXPECT_EQ(plays("snd_key_pick"), picks + 1);
    EXPECT_TRUE(swing->getMonkeyTop().keyTaken);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SWING));
    EXPECT_EQ(slot(C::STATE_SWING_KEY_TAKEN), 1);

    // Both slots are 1 by now, so the rebuilt see-saw must stand at its end positions without
    // playing the throw again.
    auto reopened = rebuilt<SwingElement>(K::KIND_SWING, SWING_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isStonePlaced());
    EXPECT_FLOAT_EQ(reopened->getSwingRotation(), 20.0f);
    EXPECT_FLOAT_EQ(reopened->getMonkeyY(), SwingElement::MONKEY_GONE_Y);
    EXPECT_FLOAT_EQ(reopened->getMonkeyTopY(), SwingElement::MONKEY_TOP_DOWN_Y);
    EXPECT_TRUE(reopened->getMonkeyTop().keyTaken);
}

} // namespace
} // namespace com::velk::testing::level2
