/*
 * Checks how the table itself answers taps and how it rebuilds its look from saved slots. A tap at
 * a local point reaches the table through the running game, which either opens a puzzle, picks
 * something up or makes a part jump; the tests read the result from the table, the inventory, the
 * slots and the sounds. Starting slots passed to open() stand for earlier progress, and a second
 * table built from the current slots shows what would survive a reopening. The puzzles are opened
 * here but not played.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/minigames/MiniGameFishing.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "Level1TableFixture.h"

namespace com::velk::testing::l1table {

// Element-local centres of the table's circles.
constexpr int AQUARIUM_X = -42, AQUARIUM_Y = 314;
// The x values count from the table's own position, the y values are canvas heights. BOX1_X also
// serves below to tell which box a case is about.
constexpr int BOX1_X = -59, BOX1_Y = 517;
constexpr int BOX2_X = 65, BOX2_Y = 530;
constexpr int CHEESE_X = 98, CHEESE_Y = 360;

// The selected item decides. Cheese stands for a wrong item and gets only the jump; the same tap
// with the rod opens the game.
TEST_F(Level1TableTest, AquariumOnlyJumpsWithoutTheRodAndOpensFishingWithIt) {
    ASSERT_TRUE(open());
    select(C::INVENTORY_CHEESE);
    tapTable(AQUARIUM_X, AQUARIUM_Y);
    EXPECT_EQ(miniGame(), nullptr);
    EXPECT_EQ(plays("snd_item_jump"), 1);
    EXPECT_TRUE(table->getAquarium().isJumping());

    h.frames(40);
    select(C::INVENTORY_ROD);
    tapTable(AQUARIUM_X, AQUARIUM_Y);
    EXPECT_NE(openGame<mg::MiniGameFishing>(), nullptr);
    EXPECT_EQ(plays("snd_fishing"), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_ROD)) << "the rod stays until the game is won";
}

// One tap on a box, the progress it starts from, and whether a puzzle should open.
struct BoxCase {
    int x, y;
    std::map<int, int> slots;
    bool opens;
};

class TableBoxTapTest : public Level1TableTest, public ::testing::WithParamInterface<BoxCase> {};

// An unsolved box clicks and opens its own puzzle; a solved one jumps its lid and opens nothing.
TEST_P(TableBoxTapTest, UnsolvedBoxesOpenTheirPuzzlesAndSolvedOnesOnlyJump) {
    const BoxCase& c = GetParam();
    ASSERT_TRUE(open(c.slots));
    tapTable(c.x, c.y);
    if (c.opens) {
        EXPECT_EQ(plays("snd_click"), 1);
        if (c.x == BOX1_X) {
            EXPECT_NE(openGame<mg::MiniGameTableBox1>(), nullptr);
        } else {
            EXPECT_NE(openGame<mg::MiniGameTableBox2>(), nullptr);
        }
    } else {
        EXPECT_EQ(miniGame(), nullptr);
        EXPECT_EQ(plays("snd_item_jump"), 1);
        const auto& lid = c.x == BOX1_X ? table->getBox1Top() : table->getBox2Top();
        EXPECT_TRUE(lid.isJumping());
    }
}

// The solved cases also mark the reward as taken. Otherwise the scissors or the key would be lying
// on the table, and a tap could pick up the reward instead of reaching the box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TableBoxTapTest,
    ::testing::Values(BoxCase{BOX1_X, BOX1_Y, {}, true}, BoxCase{BOX2_X, BOX2_Y, {}, true},
                      BoxCase{BOX1_X, BOX1_Y, {{C::STATE_TABLE_BOX1_COMPLETED, 1}, {C::STATE_SCISSORS_TAKEN, 1}}, false},
                      BoxCase{BOX2_X, BOX2_Y,
                              {{C::STATE_TABLE_BOX2_COMPLETED, 1}, {C::STATE_TABLE_BOX_KEY_TAKEN, 1}}, false}));

// Taking the cheese must change three places together: the table's flag, the inventory and the
// slot. The slot is what keeps it from coming back when the table is built anew.
TEST_F(Level1TableTest, CheeseIsPickedUpOnceAndStored) {
    ASSERT_TRUE(open());
    tapTable(CHEESE_X, CHEESE_Y);
    EXPECT_TRUE(table->isCheeseTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_CHEESE));
    EXPECT_EQ(slot(C::STATE_CHEESE_TAKEN), 1);
    EXPECT_EQ(plays("snd_item_pick"), 1);
    // Where the cheese was there is nothing left to take.
    EXPECT_FALSE(table->hitTest(sx(CHEESE_X), CHEESE_Y));
    EXPECT_TRUE(rebuiltTable()->isCheeseTaken());
}

// Saved progress, followed by the rewards that should be visible on the table after opening.
struct RestoreCase {
    std::map<int, int> slots;
    bool key, fishKey, scissors;
};

class TableRestoreTest : public Level1TableTest, public ::testing::WithParamInterface<RestoreCase> {};

// A reward shows when its game is won and it has not been taken. It must appear at rest, unlike
// one that drops during play.
TEST_P(TableRestoreTest, ARestoredLevelShowsUntakenRewardsLandedWithoutSound) {
    const RestoreCase& c = GetParam();
    ASSERT_TRUE(open(c.slots));
    EXPECT_EQ(table->getItemKey().isActive(), c.key);
    EXPECT_EQ(table->getItemFishKey().isActive(), c.fishKey);
    EXPECT_EQ(table->getItemScissors().isActive(), c.scissors);
    // An item still falling would change its Y within the ten frames and the sum with it.
    const int y0 = table->getItemKey().getY() + table->getItemFishKey().getY() + table->getItemScissors().getY();
    h.frames(10);
    const int y1 = table->getItemKey().getY() + table->getItemFishKey().getY() + table->getItemScissors().getY();
    EXPECT_EQ(y0, y1) << "already lying where they land";
    EXPECT_EQ(plays("snd_key_drop_down") + plays("snd_item_drop_down"), 0);
}

// The cases cover nothing won, a reward waiting and a reward already taken. Fishing has no
// completed flag here; its catch count decides, with 4 meaning won.
INSTANTIATE_TEST_SUITE_P(
    Rewards, TableRestoreTest,
    ::testing::Values(RestoreCase{{}, false, false, false},
                      RestoreCase{{{C::STATE_TABLE_BOX2_COMPLETED, 1}}, true, false, false},
                      RestoreCase{{{C::STATE_TABLE_BOX2_COMPLETED, 1}, {C::STATE_TABLE_BOX_KEY_TAKEN, 1}}, false, false,
                                  false},
                      RestoreCase{{{C::STATE_FISHING_ITEMS_CATCHED, 4}}, false, true, false},
                      // A count past the last object (an older save) still means the game is won.
                      RestoreCase{{{C::STATE_FISHING_ITEMS_CATCHED, 5}}, false, true, false},
                      RestoreCase{{{C::STATE_TABLE_BOX1_COMPLETED, 1}}, false, false, true},
                      RestoreCase{{{C::STATE_TABLE_BOX1_COMPLETED, 1},
                                   {C::STATE_SCISSORS_TAKEN, 1},
                                   {C::STATE_FISHING_ITEMS_CATCHED, 4},
                                   {C::STATE_FISH_KEY_TAKEN, 1}},
                                  false, false, false}));

// The key lies over the box, so the tap must go to the key first. It then leaves the table, enters
// the inventory and is saved, and no puzzle opens.
TEST_F(Level1TableTest, DroppedKeyIsTakenBeforeTheBoxUnderIt) {
    ASSERT_TRUE(open({{C::STATE_TABLE_BOX2_COMPLETED, 1}}));
    // A reference, so that isActive() after the tap reads the table's present state and not an old
    // copy.
    const auto& key = table->getItemKey();
    ASSERT_TRUE(key.isActive());
    // Just inside the key's square, which stands on its bottom centre.
    tapTable(key.getX(), key.getY() - 10);
    EXPECT_TRUE(table->isKeyTaken());
    EXPECT_FALSE(key.isActive());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TABLE_BOX));
    EXPECT_EQ(slot(C::STATE_TABLE_BOX_KEY_TAKEN), 1);
    EXPECT_EQ(plays("snd_key_pick"), 1);
    EXPECT_EQ(miniGame(), nullptr);
}

// Named points are the table's position plus the local point, without the shift to the screen that
// taps need. The cheese is thus at x 1780 + 98 = 1878 and y 360.
TEST_F(Level1TableTest, NamedPointsAreInLevelCoordinates) {
    ASSERT_TRUE(open({{C::STATE_TABLE_BOX1_COMPLETED, 1}}));
    const auto cheese = table->getPosition("HIT_CHEESE");
    EXPECT_FLOAT_EQ(cheese.x, TABLE_X + CHEESE_X);
    EXPECT_FLOAT_EQ(cheese.y, CHEESE_Y);
    const auto scissors = table->getPosition("itemScissors");
    EXPECT_FLOAT_EQ(scissors.x, TABLE_X + table->getItemScissors().getX());
    // Items stand on their bottom centre, so the named point lies 20 higher, on the scissors
    // themselves.
    EXPECT_FLOAT_EQ(scissors.y, table->getItemScissors().getY() - 20);
    // An unknown name is no error; it yields the table's own origin, (1780, 0).
    const auto none = table->getPosition("nothing");
    EXPECT_FLOAT_EQ(none.x, TABLE_X);
    EXPECT_FLOAT_EQ(none.y, 0.0f);
}

} // namespace com::velk::testing::l1table
