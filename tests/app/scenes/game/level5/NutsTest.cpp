#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/elements/ElementBag.h"
#include "app/scenes/game/level5/elements/ElementGloves.h"
#include "app/scenes/game/level5/elements/ElementNuts.h"
#include "app/scenes/game/level5/elements/ElementPlane.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementBag;
using l5::elements::ElementGloves;
using l5::elements::ElementNuts;
using l5::elements::ElementPlane;

class ShopNuts : public Level5Fixture {
protected:
    bool openNuts(const std::map<int, int>& slots = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        return openShop(slots, {}, 960);
    }
    ElementNuts* jar(int index) { return element<ElementNuts>(E::KIND_NUTS_1 + index); }
};

// The jars may be emptied in any order: each pours for 60 frames, is stored as emptied 10 frames
// before the end, and only the last of the three turns the bag into the full one (selected).
TEST_F(ShopNuts, OnlyTheThirdJarFillsTheBag) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        ASSERT_TRUE(openNuts({{C::STATE_NUTS1_COLLECTED, 0}, {C::STATE_NUTS2_COLLECTED, 0}, {C::STATE_NUTS3_COLLECTED, 0}}));
        game->inventory->removeItem(C::INVENTORY_PAPER_BAG_FIELD);
        for (std::size_t n = 0; n < order.size(); ++n) {
            ElementNuts* j = jar(order[n]);
            ASSERT_NE(j, nullptr);
            select(C::INVENTORY_PAPER_BAG);
            ASSERT_TRUE(tapElement(*j, 4, 253));
            EXPECT_EQ(j->getAnimationTime(), ElementNuts::POUR_TIME);
            EXPECT_FALSE(tapElement(*j, 4, 253)) << "during the pouring";
            h.frames(ElementNuts::POUR_TIME - ElementNuts::STORED_AT - 1);
            EXPECT_EQ(slot(C::STATE_NUTS1_COLLECTED + order[n]), 0);
            h.frames(1);
            EXPECT_EQ(slot(C::STATE_NUTS1_COLLECTED + order[n]), 1);
            const bool last = n + 1 == order.size();
            EXPECT_EQ(game->inventory->isInventoryItemExist(C::INVENTORY_PAPER_BAG_FIELD), last);
            EXPECT_EQ(game->inventory->isInventoryItemExist(C::INVENTORY_PAPER_BAG), !last);
            EXPECT_EQ(game->inventory->activeItem, last ? C::INVENTORY_PAPER_BAG_FIELD : C::INVENTORY_PAPER_BAG);
            h.frames(ElementNuts::STORED_AT);
            EXPECT_EQ(j->getAnimationTime(), 0);
            EXPECT_GE(j->getNutsY(), 100.0f);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Without the bag, or on an emptied jar, a tap only rattles it; a level left during the first 50
// frames of a pouring shows the jar full again and the bag still empty.
TEST_F(ShopNuts, RattlesAndAnInterruptedPouring) {
    ASSERT_TRUE(openNuts({{C::STATE_NUTS1_COLLECTED, 0}, {C::STATE_NUTS2_COLLECTED, 1}}));
    select(-1);
    int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*jar(0), 4, 203));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_EQ(jar(0)->getAnimationTime(), 0);
    select(C::INVENTORY_PAPER_BAG);
    shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*jar(1), 4, 203));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1) << "emptied already";
    ASSERT_TRUE(tapElement(*jar(0), 4, 313));
    EXPECT_EQ(plays("snd_nuts"), 1);
    h.frames(30);
    ASSERT_TRUE(openNuts());
    EXPECT_FALSE(jar(0)->isEmptied());
    EXPECT_EQ(jar(0)->getNutsY(), 0.0f);
    EXPECT_TRUE(jar(1)->isEmptied());
    EXPECT_EQ(jar(1)->getNutsY(), 100.0f);
    EXPECT_NEAR(jar(0)->getPosition("HIT_BANK").y, 258.0f, 0.01f);
}

// The paper bag and the gloves are taken once (the hook stays); the plane hops on every tap on it but
// a hop under way is not restarted.
TEST_F(ShopNuts, BagGlovesAndPlane) {
    ASSERT_TRUE(openShop({{C::STATE_BAG_TAKEN, 0}}, {}, 3380));
    auto* bag = element<ElementBag>(E::KIND_BAG);
    ASSERT_TRUE(tapElement(*bag, -1, 507));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_PAPER_BAG));
    EXPECT_EQ(slot(C::STATE_BAG_TAKEN), 1);
    EXPECT_FALSE(tapElement(*bag, -1, 507));

    ASSERT_TRUE(openNuts({{C::STATE_GLOVES_TAKEN, 0}}));
    auto* gloves = element<ElementGloves>(E::KIND_GLOVES);
    ASSERT_TRUE(tapElement(*gloves, 0, 219));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_GLOVES));
    EXPECT_EQ(slot(C::STATE_GLOVES_TAKEN), 1);
    EXPECT_FALSE(tapElement(*gloves, 0, 219));

    auto* plane = element<ElementPlane>(E::KIND_PLANE);
    const int jumps = plays("snd_item_jump");
    ASSERT_TRUE(tapElement(*plane, 3, 134));
    h.frames(3);
    ASSERT_TRUE(plane->isJumping());
    ASSERT_TRUE(tapElement(*plane, 3, 134));
    EXPECT_EQ(plays("snd_item_jump"), jumps + 2);
    h.frames(20);
    EXPECT_FALSE(plane->isJumping()) << "the second tap did not start a new hop";
}

} // namespace
} // namespace com::velk::testing::level5
