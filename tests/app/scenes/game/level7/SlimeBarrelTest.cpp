#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/elements/ElementSlimeBarrel.h"
#include "app/scenes/game/level7/elements/ElementSlimer.h"
#include "app/scenes/game/level7/minigames/ModelSlimer.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level7 {
namespace {

using SlimeBarrel = l7::elements::ElementSlimeBarrel;
using Slimer = l7::elements::ElementSlimer;

constexpr int BARREL_X = 6644;
constexpr int SLIMER_X = 2580;
constexpr int KIT_X = 80;
constexpr int KIT_Y = 410;

class Slime : public Level7Fixture {
protected:
    SlimeBarrel* barrel() { return element<SlimeBarrel>(Kinds::KIND_SLIME_BARREL); }
    Slimer* slimer() { return element<Slimer>(Kinds::KIND_SLIMER); }
    // A tap through the running game on where the dropped thing lies.
    void tapItem(const SlimeBarrel& b, int item) {
        const auto& it = b.getItem(item);
        tapAt(b, it.getX(), it.getY() - 20);
    }
};

// The kit drops the injector, the thermometer and then the three repair pieces; later taps only make
// it hop. The decoys hop where they lie and are never taken; the pieces go into the inventory one
// by one in any order.
TEST_F(Slime, KitDropsDecoysThenPiecesAndOnlyPiecesAreTaken) {
    ASSERT_TRUE(openGraveyard(BARREL_X));
    SlimeBarrel& b = *barrel();
    for (int i = 0; i < SlimeBarrel::ITEMS_COUNT; ++i) {
        const int drops = plays("item_drop_down");
        tapAt(b, KIT_X, KIT_Y);
        EXPECT_EQ(b.getClicksCount(), i + 1);
        EXPECT_EQ(slot(C::STATE_KIT_CLICKS), i + 1);
        EXPECT_TRUE(b.getItem(i).isActive()) << "thing " << i;
        if (i + 1 < SlimeBarrel::ITEMS_COUNT) {
            EXPECT_FALSE(b.getItem(i + 1).isActive()) << "dropped early";
        }
        EXPECT_EQ(plays("item_drop_down"), drops + 1);
        h.frames(60);
    }
    const int drops = plays("item_drop_down");
    tapAt(b, KIT_X, KIT_Y);
    EXPECT_EQ(b.getClicksCount(), SlimeBarrel::ITEMS_COUNT);
    EXPECT_EQ(plays("item_drop_down"), drops) << "a sixth thing";
    h.frames(30);

    for (int decoy = 0; decoy < 2; ++decoy) {
        tapItem(b, decoy);
        h.frames(1);
        EXPECT_LT(b.getFakeOffset(decoy), 0.0f) << "decoy " << decoy << " did not hop";
        EXPECT_TRUE(b.getItem(decoy).isActive());
        EXPECT_FALSE(b.isTaken(decoy));
        h.frames(30);
    }
    // Pieces in reverse order: each gives its own repair item.
    const int pieces[] = {4, 2, 3};
    for (int piece : pieces) {
        tapItem(b, piece);
        EXPECT_TRUE(b.isTaken(piece));
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FIX_1 + piece - 2));
        EXPECT_EQ(slot(C::STATE_FIX_1_TAKEN + piece - 2), 1);
    }
    EXPECT_EQ(plays("item_pick"), 3);
    for (int decoy = 0; decoy < 2; ++decoy) {
        EXPECT_FALSE(b.isTaken(decoy));
    }
    // The help points at the pieces by these names.
    EXPECT_NE(b.getPosition("itemFix1").x, b.getPosition("unknown").x);
}

// A reload shows what was dropped lying at rest; the next tap drops the next thing. A stored count
// out of range is read as the nearest count the kit can have, with one log line.
TEST_F(Slime, StoredCountIsReadSafely) {
    struct Case {
        int stored;
        int readAs;
        bool logged;
    };
    const Case cases[] = {{2, 2, false}, {0, 0, false}, {-1, 0, true}, {6, 5, true}, {99, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LogCapture log;
        ASSERT_TRUE(openGraveyard(BARREL_X, {{C::STATE_KIT_CLICKS, c.stored}}));
        SlimeBarrel& b = *barrel();
        EXPECT_EQ(b.getClicksCount(), c.readAs);
        EXPECT_EQ(log.count("first-aid kit") > 0, c.logged);
        for (int i = 0; i < SlimeBarrel::ITEMS_COUNT; ++i) {
            EXPECT_EQ(b.getItem(i).isActive(), i < c.readAs) << "thing " << i;
        }
        // Lying still from the first frame.
        if (c.readAs > 0) {
            const int y0 = b.getItem(0).getY();
            h.frames(5);
            EXPECT_EQ(b.getItem(0).getY(), y0);
        }
        tapAt(b, KIT_X, KIT_Y);
        EXPECT_EQ(b.getClicksCount(), c.readAs < SlimeBarrel::ITEMS_COUNT ? c.readAs + 1 : c.readAs);
        if (c.readAs < SlimeBarrel::ITEMS_COUNT) {
            EXPECT_TRUE(b.getItem(c.readAs).isActive());
        }
    }
}

// The first tap on the slimer's body makes it hop and cough up the key, stored at once; later taps
// are swallowed without a second key. Picking the key up gives the slimer key. A reload with the
// key out lays it at rest; once taken, it is gone.
TEST_F(Slime, SlimerGivesItsKeyOnce) {
    ASSERT_TRUE(openGraveyard(SLIMER_X));
    Slimer& s = *slimer();
    EXPECT_FALSE(tapElement(s, -2, -23)) << "the circle belongs on the body, not at the top of the screen";
    const int jumps = plays("item_jump");
    tapAt(s, 0, 540);
    EXPECT_TRUE(level->modelSlimer->keySearched);
    EXPECT_EQ(slot(C::STATE_KEY_SLIMER_SEARCHED), 1);
    EXPECT_EQ(plays("item_jump"), jumps + 1);
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_TRUE(s.getKey().isActive());
    h.frames(1);
    EXPECT_TRUE(s.isHopping());
    // Until the key has come to rest.
    h.frames(150);
    EXPECT_FALSE(s.isHopping());
    EXPECT_TRUE(tapElement(s, 0, 500)) << "the body still takes the tap";
    EXPECT_EQ(plays("key_drop_down"), 1) << "a second key";

    auto lying = rebuilt<Slimer>(Kinds::KIND_SLIMER, SLIMER_X);
    EXPECT_TRUE(lying->getKey().isActive());
    EXPECT_EQ(lying->getKey().getY(), s.getKey().getY()) << "not at rest where the key fell";

    const auto at = s.getPosition("itemKey");
    h.tap(static_cast<float>(game->getDrawX(static_cast<int>(at.x))), at.y);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SLIMER));
    EXPECT_EQ(slot(C::STATE_KEY_SLIMER_TAKEN), 1);
    EXPECT_FALSE(s.getKey().isActive());
    EXPECT_TRUE(level->modelSlimer->keyTaken);

    ASSERT_TRUE(openGraveyard(SLIMER_X));
    EXPECT_TRUE(level->modelSlimer->keySearched);
    EXPECT_TRUE(level->modelSlimer->keyTaken);
    EXPECT_FALSE(slimer()->getKey().isActive());
    EXPECT_EQ(slot(C::STATE_KEY_SLIMER_TAKEN), 1);
}

} // namespace
} // namespace com::velk::testing::level7
