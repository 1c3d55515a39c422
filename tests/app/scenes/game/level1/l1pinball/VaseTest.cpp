/*
 * Follows the vase from whole to empty shards, both by playing the blows and by opening the room
 * with stored counts. Two values move apart during a swing: the hit count and its slot rise at the
 * tap, while the vase frame changes only when the hammer lands. Frames 0 to 4 match the blows
 * landed, and 5 means that the key has been taken. As hit acts on the vase, the state before a tap
 * has to be checked before calling it.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/elements/ElementVase.h"
#include "app/scenes/game/level1/l1pinball/RoomFixture.h"

namespace com::velk::testing::game::level1room {
namespace {

using C = l1::Level1Constants;
using l1::Level1Elements;
using l1::elements::ElementVase;

using L1RoomVase = RoomFixture;

// Centres of one circle of each part.
constexpr Vector2 TOP{2, 231};
constexpr Vector2 MIDDLE{21, 284};
constexpr Vector2 BOTTOM{22, 329};

TEST(L1RoomVaseParts, OnlyThePartsStillThereReactAndTheHelpPointsAtOne) {
    struct Case {
        int blows;
        bool top, middle, bottom;
    };
    // The top goes with the first blow and the middle with the third; the bottom stays throughout.
    const Case cases[] = {
        {0, true, true, true}, {1, false, true, true}, {2, false, true, true},
        {3, false, false, true}, {4, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.blows << " blows");
        // A new room for each case, because the stored slots are read when it opens and the taps
        // below change the vase.
        Room room;
        ASSERT_NO_FATAL_FAILURE(room.open(Level1Elements::KIND_VASE, {{C::STATE_VASE_HITS_COUNT, k.blows}}));
        auto& vase = room.as<ElementVase>();
        // Checked before the taps: with four blows stored, the tap on the bottom takes the key and
        // the frame moves on to 5.
        EXPECT_EQ(vase.getVaseFrame(), k.blows);
        EXPECT_EQ(room.hit(TOP.x, TOP.y), k.top);
        EXPECT_EQ(room.hit(MIDDLE.x, MIDDLE.y), k.middle);
        EXPECT_EQ(room.hit(BOTTOM.x, BOTTOM.y), k.bottom);
        // Without the hammer a part only hops the vase; after the fourth blow the bottom gives the key.
        EXPECT_EQ(vase.isKeyTaken(), k.blows == ElementVase::HITS_COUNT);
        // The help's arrow lands on a part that takes the next blow.
        const Vector2 arrow = vase.getPosition("HIT_VASE");
        // Only getX is taken off here, since hit adds the screen position itself.
        EXPECT_TRUE(room.hit(arrow.x - static_cast<float>(vase.getX()), arrow.y));
    }
}
TEST_F(L1RoomVase, FourHammerBlowsBreakItAndTheKeyIsTakenFromTheShards) {
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_VASE));
    auto& vase = as<ElementVase>();
    // The second item shows that the last blow removes the hammer and nothing else.
    select({C::INVENTORY_KEY_BUSH, C::INVENTORY_HAMMER}, C::INVENTORY_HAMMER);
    for (int blow = 1; blow <= ElementVase::HITS_COUNT; ++blow) {
        SCOPED_TRACE(::testing::Message() << "blow " << blow);
        // The bottom is always there.
        ASSERT_TRUE(hit(BOTTOM.x, BOTTOM.y));
        EXPECT_EQ(vase.getHitsCount(), blow);
        EXPECT_EQ(slot(C::STATE_VASE_HITS_COUNT), blow);
        EXPECT_EQ(plays("throw"), blow);
        // The swing: four frames in the air, the blow lands in the fifth.
        rig.frames(4);
        // The tap is counted already, but the picture and the sounds wait for the hammer to land.
        EXPECT_EQ(vase.getVaseFrame(), blow - 1);
        EXPECT_EQ(plays("hammer"), blow - 1);
        rig.frames(1);
        EXPECT_EQ(vase.getVaseFrame(), blow);
        EXPECT_EQ(plays("hammer"), blow);
        EXPECT_EQ(plays("bottle_break"), blow);
        // Taps during the rest of the swing are ignored.
        EXPECT_FALSE(hit(BOTTOM.x, BOTTOM.y));
        // Five frames have run, so HAMMER_TIME - 6 more leave exactly one frame of the swing. The
        // tap after them must still be refused; the next frame ends the swing.
        rig.frames(ElementVase::HAMMER_TIME - 6);
        EXPECT_FALSE(hit(BOTTOM.x, BOTTOM.y));
        rig.frames(1);
        EXPECT_EQ(vase.getHammerTime(), 0);
        EXPECT_EQ(vase.getHitsCount(), blow) << "nothing struck during the swing";
    }
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_KEY_BUSH}) << "the hammer is used up at the fourth blow";
    EXPECT_EQ(plays("key_pick"), 0);

    game->inventory->activeItem = c::Inventory::NONE;
    // With four blows landed and no item in hand, the tap on the bottom takes the key.
    EXPECT_TRUE(hit(BOTTOM.x, BOTTOM.y));
    EXPECT_TRUE(vase.isKeyTaken());
    EXPECT_EQ(vase.getVaseFrame(), 5);
    EXPECT_EQ(slot(C::STATE_VASE_KEY_TAKEN), 1);
    // The extra parentheses keep the comma between the two items from splitting the macro's
    // arguments.
    EXPECT_EQ(rig.items(), (std::vector<int>{C::INVENTORY_KEY_BUSH, C::INVENTORY_KEY_VASE}));
    // From then on it only hops.
    EXPECT_TRUE(hit(BOTTOM.x, BOTTOM.y));
    // One hop sound in total: neither the blows nor the tap that took the key played it.
    EXPECT_EQ(plays("bottle_hit"), 1);
    EXPECT_EQ(rig.items().size(), 2u);
}

TEST_F(L1RoomVase, WithoutTheHammerItOnlyHops) {
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_VASE, {{C::STATE_VASE_HITS_COUNT, 2}}));
    auto& vase = as<ElementVase>();
    // An item is in hand, but not the hammer, so the tap must neither count as a blow nor use the
    // item up.
    select({C::INVENTORY_BALL}, C::INVENTORY_BALL);
    EXPECT_TRUE(hit(MIDDLE.x, MIDDLE.y));
    EXPECT_EQ(vase.getHitsCount(), 2);
    EXPECT_EQ(vase.getHammerTime(), 0);
    EXPECT_EQ(plays("bottle_hit"), 1);
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_BALL});
}

TEST_F(L1RoomVase, ReopenedWithTheKeyTakenShowsTheEmptyShards) {
    // Both slots matter: four blows alone would show frame 4 with the key still to take.
    ASSERT_NO_FATAL_FAILURE(
        open(Level1Elements::KIND_VASE, {{C::STATE_VASE_HITS_COUNT, 4}, {C::STATE_VASE_KEY_TAKEN, 1}}));
    EXPECT_EQ(as<ElementVase>().getVaseFrame(), 5);
    EXPECT_TRUE(hit(BOTTOM.x, BOTTOM.y));
    // The shards still react to the tap but give no second key.
    EXPECT_TRUE(rig.items().empty());
}

} // namespace
} // namespace com::velk::testing::game::level1room
