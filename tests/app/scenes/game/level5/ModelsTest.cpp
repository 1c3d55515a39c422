/*
 * Checks how three models of the shop, the coin, the pig and the claw game, derive their state and
 * repair what was saved. Static rules are called directly with tables of inputs, while the rest
 * goes through the save: a test writes slots, opens the shop, then compares the model's fields
 * with the slots as they stand after opening. Slots not named in a reopen keep their values, so
 * later steps of a test build on earlier ones. Log captures show whether a repair was reported
 * exactly once or not at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::minigames::ModelCatcher;
using l5::minigames::ModelCoin;
using l5::minigames::ModelPig;

class ShopModels : public Level5Fixture {
protected:
    // Opens the shop over the given slots, first going back to the chapters menu if a level is
    // already open, because the models read their slots while the shop opens. Pointers and
    // references into the previous level should be fetched again afterwards. Returns false if the
    // menu is not reached within 300 frames or the shop does not open.
    bool reopenWith(const std::map<int, int>& slots) {
        if (level != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        return openShop(slots);
    }
};

// The coin's place: the random value picks fridge, rack or cashier alike; a fresh shop stores it at
// once and a reopened one keeps it; a stored place that is none of the three is drawn again.
TEST_F(ShopModels, CoinPlace) {
    EXPECT_EQ(ModelCoin::placeFor(0.0f), ModelCoin::PLACE_FRIDGE);
    // Just past one third, so it must already give the second place; the highest random value
    // below must still give the third and not run past it.
    EXPECT_EQ(ModelCoin::placeFor(0.34f), ModelCoin::PLACE_DRESS1);
    EXPECT_EQ(ModelCoin::placeFor(core::misc::Math::RANDOM_MAX), ModelCoin::PLACE_CASHIER);

    ASSERT_TRUE(reopenWith({}));
    const int place = slot(C::STATE_COIN_PLACE_INDEX);
    // The draw is random here, so only the range is checked; the exact value matters from the next
    // opening on, which must not draw again.
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 3);
    EXPECT_EQ(level->modelCoin->coinPlaceIndex, place);
    ASSERT_TRUE(reopenWith({}));
    EXPECT_EQ(slot(C::STATE_COIN_PLACE_INDEX), place);

    for (int stored : {4, -2}) {
        SCOPED_TRACE("stored place " + std::to_string(stored));
        // Created before the opening, since the message is written while the shop opens, and anew
        // for each stored value, so that the count of 1 belongs to this opening alone.
        LogCapture log;
        ASSERT_TRUE(reopenWith({{C::STATE_COIN_PLACE_INDEX, stored}, {C::STATE_CATCHER_COIN_PLACED, 1}}));
        const int drawn = slot(C::STATE_COIN_PLACE_INDEX);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 3);
        // A newly drawn place also clears the placed flag that was stored as 1, as that flag
        // belonged to the discarded place.
        EXPECT_EQ(slot(C::STATE_CATCHER_COIN_PLACED), 0);
        EXPECT_EQ(log.count("Level 5: the stored coin place"), 1);
    }
    // Once taken, the place no longer matters and is left as it is.
    ASSERT_TRUE(reopenWith({{C::STATE_COIN_PLACE_INDEX, 7}, {C::STATE_COIN_TAKEN, 1}}));
    // 7 would be drawn again for a coin still in the shop; with the taken flag set it stays 7.
    EXPECT_EQ(slot(C::STATE_COIN_PLACE_INDEX), 7);
}

// The coin shows only at its own place, until it is taken or the claw game is won.
TEST_F(ShopModels, CoinVisibility) {
    ASSERT_TRUE(reopenWith({{C::STATE_COIN_PLACE_INDEX, 2}, {C::STATE_COIN_TAKEN, 0}}));
    ModelCoin& coin = *level->modelCoin;
    ModelCatcher& catcher = *level->modelCatcher;
    struct Case {
        int place;
        bool taken;
        bool won;
        bool visible;
    };
    for (const Case& c : std::vector<Case>{{2, false, false, true},
                                           {1, false, false, false},
                                           {3, false, false, false},
                                           {2, true, false, false},
                                           {2, false, true, false},
                                           {2, true, true, false}}) {
        // The fields are set in memory with no reopening between cases, so both references stay
        // good and the stored place remains 2 throughout.
        coin.coinTaken = c.taken;
        catcher.gameCompleted = c.won;
        EXPECT_EQ(coin.isCoinVisible(c.place), c.visible)
            << "place " << c.place << (c.taken ? " taken" : "") << (c.won ? " won" : "");
    }
}

// The pig asks for one thing at a time in a fixed order; a stored wish always follows from what she
// has, so a damaged one is worked out again.
TEST_F(ShopModels, PigWishes) {
    struct Case {
        bool tshirt, hat, bag, meat;
        int wish;
    };
    // The first thing missing in the order t-shirt, hat, bag, meat decides. In the second row she
    // has everything but the t-shirt and still wants that; in the third both hat and meat are
    // missing and the hat wins.
    for (const Case& c : std::vector<Case>{{false, false, false, false, C::INVENTORY_TSHIRT1_PRINTED},
                                           {false, true, true, true, C::INVENTORY_TSHIRT1_PRINTED},
                                           {true, false, true, false, C::INVENTORY_HAT},
                                           {true, true, false, true, C::INVENTORY_BAG},
                                           {true, true, true, false, C::INVENTORY_MEAT},
                                           {true, true, true, true, ModelPig::NOTHING}}) {
        EXPECT_EQ(ModelPig::wishFor(c.tshirt, c.hat, c.bag, c.meat), c.wish)
            << c.tshirt << c.hat << c.bag << c.meat;
    }
    ASSERT_TRUE(reopenWith({}));
    ModelPig* pig = level->modelPig.get();
    EXPECT_EQ(pig->requiredItem, ModelPig::NOT_ASKED);
    // Opening a fresh shop leaves her wish unasked; this call works it out and stores it.
    pig->resetRequiredItem();
    EXPECT_EQ(slot(C::STATE_PIG_REQUIRED_ITEM), C::INVENTORY_TSHIRT1_PRINTED);
    pig->placeTshirt();
    // The bag is given out of order, before the hat. The next wish is therefore the hat, and the
    // bag will not be asked for later.
    pig->placeBag();
    pig->resetRequiredItem();
    EXPECT_EQ(pig->requiredItem, C::INVENTORY_HAT);
    EXPECT_EQ(slot(C::STATE_PIG_TSHIRT_PLACED), 1);
    EXPECT_EQ(slot(C::STATE_PIG_BAG_PLACED), 1);

    struct Stored {
        int wish;
        int readAs;
    };
    // The t-shirt and bag placed above are still in the save, so the hat is the only wish that
    // fits. A stored 0 is kept as it is, 30 is replaced, and the meat, though a real wish, is
    // replaced too because it comes too early.
    for (const Stored& s : std::vector<Stored>{{0, 0}, {30, C::INVENTORY_HAT}, {C::INVENTORY_MEAT, C::INVENTORY_HAT},
                                               {C::INVENTORY_HAT, C::INVENTORY_HAT}}) {
        SCOPED_TRACE("stored wish " + std::to_string(s.wish));
        LogCapture log;
        ASSERT_TRUE(reopenWith({{C::STATE_PIG_REQUIRED_ITEM, s.wish}}));
        EXPECT_EQ(level->modelPig->requiredItem, s.readAs);
        EXPECT_EQ(slot(C::STATE_PIG_REQUIRED_ITEM), s.readAs);
        EXPECT_EQ(log.count("Level 5: the pig's stored wish"), s.wish == s.readAs ? 0 : 1);
    }
}

// The claw game's progress: eight caught and complete go together, whatever was stored, and nothing
// counts past complete.
TEST_F(ShopModels, CatcherProgressNeverPassesEight) {
    struct Case {
        int count;
        int flag;
        int readCount;
        bool complete;
    };
    // Either sign of completion is enough: 8 with flag 0 and 2 with flag 1 both read as 8 and
    // complete. Counts outside the range are pulled to its nearer end, 9 to 8 and -4 to 0.
    for (const Case& c : std::vector<Case>{{0, 0, 0, false},
                                           {3, 0, 3, false},
                                           {8, 1, 8, true},
                                           {8, 0, 8, true},
                                           {9, 1, 8, true},
                                           {2, 1, 8, true},
                                           {-4, 0, 0, false}}) {
        SCOPED_TRACE("stored " + std::to_string(c.count) + " / " + std::to_string(c.flag));
        LogCapture log;
        ASSERT_TRUE(reopenWith({{C::STATE_CATCHER_COUNT, c.count}, {C::STATE_CATCHER_COMPLETED, c.flag}}));
        const ModelCatcher& m = *level->modelCatcher;
        EXPECT_EQ(m.catchedItemsCount, c.readCount);
        EXPECT_EQ(m.gameCompleted, c.complete);
        // True only if both count and flag were read unchanged. For 8 with flag 0 the count agrees
        // but the flag does not, so one message is expected.
        const bool asStored = c.count == c.readCount && (c.flag == 1) == c.complete;
        EXPECT_EQ(log.count("Level 5: the stored claw game"), asStored ? 0 : 1);
    }
    // Continues in the shop of the last case, where -4 was read as 0; that is why the first catch
    // gives 1.
    ModelCatcher& m = *level->modelCatcher;
    m.catchItem();
    EXPECT_EQ(m.catchedItemsCount, 1);
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), 1);
    // Eleven catches in all with the one above, three more than fit, so the count has to stop by
    // itself.
    for (int i = 0; i < 10; ++i) {
        m.catchItem();
    }
    EXPECT_EQ(m.catchedItemsCount, ModelCatcher::MAX_ITEMS);
    EXPECT_TRUE(m.gameCompleted);
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), ModelCatcher::MAX_ITEMS);
    EXPECT_EQ(slot(C::STATE_CATCHER_COMPLETED), 1);
    ASSERT_TRUE(reopenWith({{C::STATE_CATCHER_COUNT, 5}, {C::STATE_CATCHER_COMPLETED, 0}}));
    // Completing at 5 must lift the count to the full number, and the catch after it must change
    // nothing: 8 is expected, not 6.
    level->modelCatcher->setGameComplete();
    level->modelCatcher->catchItem();
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), ModelCatcher::MAX_ITEMS);
}

} // namespace
} // namespace com::velk::testing::level5
