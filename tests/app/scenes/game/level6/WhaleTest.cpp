#include <gtest/gtest.h>

#include <string>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/common/AnimationWhale.h"
#include "app/scenes/game/level6/elements/ElementWhale.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementWhale;

class Whale : public Level6Fixture {
protected:
    ElementWhale* openWhale(const std::map<int, int>& slots = {}) {
        EXPECT_TRUE(open(slots, 7677)) << "level 6 never became ready";
        return level == nullptr ? nullptr : element<ElementWhale>(Kinds::KIND_WHALE);
    }
    bool tapKey(ElementWhale& w) {
        const auto key = w.getPosition("HIT_KEY");
        return tapElement(w, static_cast<int>(key.x) - 7677, static_cast<int>(key.y));
    }
    bool tapBody(ElementWhale& w) { return tapElement(w, -82, static_cast<int>(535 + w.getYOffset())); }
};

// Any item but the fish only makes it grumble and move its jaw for 15 frames, the item kept; the key's
// place takes no tap before the meal. The fish is eaten: 25 frames of chewing, then the spout and the
// key rising 80 units in 20 frames; taken once, while the spout goes on.
TEST_F(Whale, TheFishBringsUpTheKey) {
    ElementWhale* w = openWhale();
    ASSERT_NE(w, nullptr);
    select(C::INVENTORY_BOMB);
    EXPECT_FALSE(tapKey(*w));
    EXPECT_TRUE(tapBody(*w));
    EXPECT_EQ(plays("dino_03"), 1);
    EXPECT_EQ(w->getCharacter().mouthTime, ElementWhale::MOUTH_TIME);
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_BOMB);

    select(C::INVENTORY_FISH);
    EXPECT_TRUE(tapBody(*w));
    EXPECT_EQ(plays("eating"), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_FISH));
    EXPECT_EQ(slot(C::STATE_KEY_WHALE_SEARCHED), 1);
    for (int i = 1; i < 25; ++i) {
        w->update();
        ASSERT_FALSE(w->isKeySearched()) << "frame " << i;
    }
    w->update();
    EXPECT_TRUE(w->isKeySearched());
    EXPECT_EQ(plays("water"), 1);
    for (int i = 0; i < 20; ++i) {
        w->update();
    }
    EXPECT_EQ(w->getKeyTime(), 0);
    EXPECT_EQ(w->getKeyYOffset(), -80);
    const int picks = plays("key_pick");
    EXPECT_TRUE(tapKey(*w));
    EXPECT_EQ(plays("key_pick"), picks + 1);
    EXPECT_TRUE(w->isKeyTaken());
    EXPECT_EQ(slot(C::STATE_KEY_WHALE_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_WHALE));
    EXPECT_FALSE(tapKey(*w));
    EXPECT_EQ(plays("key_pick"), picks + 1);
}

// A beach left during the meal comes back with the key already up on the spout.
TEST_F(Whale, AReloadDuringTheMealShowsTheKeyOnTheSpout) {
    ElementWhale* w = openWhale();
    ASSERT_NE(w, nullptr);
    select(C::INVENTORY_FISH);
    ASSERT_TRUE(tapBody(*w));
    w->update();
    auto again = rebuilt<ElementWhale>(Kinds::KIND_WHALE, 7677);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isKeySearched());
    EXPECT_EQ(again->getKeyYOffset(), -80);
    EXPECT_EQ(again->getKeyTime(), 0);
    again->update();
    EXPECT_TRUE(tapKey(*again));
    EXPECT_EQ(slot(C::STATE_KEY_WHALE_TAKEN), 1);
    auto taken = rebuilt<ElementWhale>(Kinds::KIND_WHALE, 7677);
    EXPECT_TRUE(taken->isKeyTaken());
    EXPECT_EQ(taken->getKeyYOffset(), 0);
}

} // namespace
} // namespace com::velk::testing::level6
