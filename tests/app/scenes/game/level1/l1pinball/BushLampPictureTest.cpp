/*
 * Opens the room on a bush, a lamp or a picture, taps it and compares the element's state with the
 * stored slots, the sound counts and the inventory. Taps take two routes: rig.tap sends canvas
 * coordinates, so a local x goes through sx first, while hit takes local coordinates and calls the
 * element's hitTest directly. A true result from hit is not just a query, since the element has
 * already reacted by then. Animations advance with rig.frames, so the order of taps and frames
 * matters in each test.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/elements/ElementBush.h"
#include "app/scenes/game/level1/elements/ElementLamp.h"
#include "app/scenes/game/level1/elements/ElementPic.h"
#include "core/misc/Math.h"
#include "app/scenes/game/level1/l1pinball/RoomFixture.h"

namespace com::velk::testing::game::level1room {
namespace {

using C = l1::Level1Constants;
using l1::Level1Elements;
using l1::elements::ElementBush;
using l1::elements::ElementLamp;
using l1::elements::ElementPic;

using L1RoomBush = RoomFixture;

// Middle of the pot's circles and of the crown's.
constexpr float POT_X = 4.0f, POT_Y = 512.0f;
constexpr float CROWN_X = 5.0f, CROWN_Y = 285.0f;

TEST_F(L1RoomBush, NineTapsThrowNineClodsAndTheTenthReleasesTheKeyInstead) {
    // Seeded before the room opens, so that random values drawn from Math repeat from run to run.
    core::misc::Math::seed(7);
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_BUSH));
    auto& bush = as<ElementBush>();
    for (int tap = 1; tap <= 9; ++tap) {
        SCOPED_TRACE(tap);
        rig.tap(sx(POT_X), POT_Y);
        EXPECT_EQ(bush.getDirtCount(), tap);
        // The slot follows the count at every tap, so a half-searched bush is already stored.
        EXPECT_EQ(slot(C::STATE_BUSH_DIRT_COUNT), tap);
        // The clod of this tap is in the air, thrown up from the pot.
        const auto& clod = bush.getDirtObject(tap - 1);
        EXPECT_TRUE(clod.active);
        // Y grows downwards: 468 is 44 units above the tapped point at 512.
        EXPECT_LT(clod.y, 468.0f);
        EXPECT_FALSE(bush.isKeySearched());
    }
    EXPECT_EQ(plays("key_drop_down"), 0);

    rig.tap(sx(POT_X), POT_Y);
    EXPECT_EQ(slot(C::STATE_BUSH_DIRT_COUNT), 10);
    EXPECT_TRUE(bush.isKeySearched());
    EXPECT_TRUE(bush.getItemKey().isActive());
    EXPECT_EQ(plays("key_drop_down"), 1);
    // The loop used clods 0 to 8, so index 9 would be the tenth tap's clod.
    EXPECT_FALSE(bush.getDirtObject(9).active) << "the tenth tap throws no clod";
    EXPECT_EQ(plays("bush_shake"), 10);

    // Clods fall out of sight; the pot no longer reacts, the crown still does.
    rig.frames(60);
    for (int i = 0; i < ElementBush::DIRT_TOTAL; ++i) {
        EXPECT_FALSE(bush.getDirtObject(i).active);
    }
    EXPECT_FALSE(hit(POT_X, POT_Y + 14.0f));
    EXPECT_TRUE(hit(CROWN_X, CROWN_Y));
    // The pot refused its tap and the crown took one without counting it, so the count stays at
    // 10.
    EXPECT_EQ(bush.getDirtCount(), 10);
}

TEST_F(L1RoomBush, ReopenedWithTenTapsTheKeyLiesOnTheFloorUntilTaken) {
    // The stored count alone brings the key back; no other slot is set.
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_BUSH, {{C::STATE_BUSH_DIRT_COUNT, 10}}));
    auto& bush = as<ElementBush>();
    ASSERT_TRUE(bush.getItemKey().isActive());
    EXPECT_EQ(bush.getItemKey().getY(), 630) << "already landed, no fall replayed";
    EXPECT_EQ(plays("key_drop_down"), 0);
    EXPECT_FALSE(hit(POT_X, POT_Y + 14.0f));

    const auto keyAt = bush.getPosition("itemKey");
    // getPosition includes the element's own x. Taking getX off leaves a local offset, and sx(0)
    // adds the 400 of the screen position: an element at 1400 with its key at 1420 is tapped at
    // 420.
    rig.tap(keyAt.x - static_cast<float>(bush.getX()) + sx(0.0f), keyAt.y);
    EXPECT_TRUE(bush.isKeyTaken());
    EXPECT_FALSE(bush.getItemKey().isActive());
    EXPECT_EQ(rig.items(), std::vector<int>{C::INVENTORY_KEY_BUSH});
    EXPECT_EQ(slot(C::STATE_BUSH_KEY_TAKEN), 1);
    EXPECT_EQ(plays("key_pick"), 1);
}

TEST_F(L1RoomBush, BrokenStoredCountIsKeptInRange) {
    // 57 is cut to 10, which also counts as the search being finished.
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_BUSH, {{C::STATE_BUSH_DIRT_COUNT, 57}}));
    auto& bush = as<ElementBush>();
    EXPECT_EQ(bush.getDirtCount(), 10);
    EXPECT_TRUE(bush.isKeySearched());
}

using L1RoomLamp = RoomFixture;

TEST_F(L1RoomLamp, SwingsForThirtyFramesAndPassesTapsOnMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_LAMP));
    auto& lamp = as<ElementLamp>();
    EXPECT_TRUE(hit(-2.0f, 107.0f));
    EXPECT_EQ(plays("rotate"), 1);
    EXPECT_FALSE(hit(-2.0f, 107.0f)) << "a swinging lamp lets the tap through";
    float widest = 0.0f;
    // 29 frames here and one after the loop make up the thirty of the swing.
    for (int i = 0; i < 29; ++i) {
        rig.frames(1);
        // The size varies during the swing, so its peak is kept and checked afterwards.
        widest = std::max(widest, lamp.getShakeSize());
        EXPECT_FALSE(hit(-2.0f, 107.0f));
    }
    EXPECT_GT(widest, 10.0f);
    EXPECT_LT(widest, 20.0f);
    rig.frames(1);
    EXPECT_EQ(lamp.getShakeTime(), 0);
    EXPECT_TRUE(hit(-2.0f, 107.0f));
    EXPECT_EQ(plays("rotate"), 2);
    EXPECT_FALSE(hit(-2.0f, 107.0f + 60.0f)) << "outside the circle";
}

using L1RoomPicture = RoomFixture;

TEST_F(L1RoomPicture, RattlesOnEveryTap) {
    ASSERT_NO_FATAL_FAILURE(open(Level1Elements::KIND_PIC));
    auto& pic = as<ElementPic>();
    EXPECT_TRUE(hit(2.0f, 233.0f));
    EXPECT_EQ(pic.getItemPic().getShakeTime(), c::ItemInteractive::SHAKE_TIME);
    // No frame has passed since the first tap, so a picture still shaking takes another, unlike
    // the lamp. The edge of its area lies between 79 and 81 units below the first point.
    EXPECT_TRUE(hit(2.0f, 233.0f + 79.0f));
    EXPECT_FALSE(hit(2.0f, 233.0f + 81.0f));
    EXPECT_EQ(plays("item_jump"), 2);
}

} // namespace
} // namespace com::velk::testing::game::level1room
