#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/elements/ElementTree.h"

namespace com::velk::testing::level7 {
namespace {

using Tree = l7::elements::ElementTree;

class SpiderTree : public Level7Fixture {
protected:
    void openTree(const std::map<int, int>& slots = {}) {
        ASSERT_TRUE(openGraveyard(1512, slots));
        tree = element<Tree>(Kinds::KIND_TREE);
        ASSERT_NE(tree, nullptr);
        spiderX = static_cast<float>(sx(*tree, -175));
    }
    Tree* tree = nullptr;
    float spiderX = 0.0f;
    static constexpr float SPIDER_Y = 326.0f;
};

// Held steadily the spider swells and bursts on the 81st frame of the hold, scattering its little
// spiders and dropping the key, and the panorama is free again at once; held 70 frames and let go,
// it shrinks back at the same rate.
TEST_F(SpiderTree, HeldItSwellsAndBurstsLetGoItShrinks) {
    openTree();
    EXPECT_FLOAT_EQ(tree->getSpiderScale(), Tree::REST_SCALE);
    h.press(spiderX, SPIDER_Y);
    EXPECT_TRUE(tree->isPushed());
    EXPECT_FALSE(game->swipeAllowed);
    h.frames(69);
    const float held = tree->getSpiderScale();
    EXPECT_NEAR(held, 0.9f, 0.005f);
    h.release(spiderX, SPIDER_Y);
    EXPECT_FALSE(tree->isPushed());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_FALSE(tree->isKeySearched());
    h.frames(10);
    EXPECT_NEAR(tree->getSpiderScale(), held - 0.11f, 0.005f);
    h.frames(100);
    EXPECT_NEAR(tree->getSpiderScale(), Tree::REST_SCALE, 0.011f);

    // Back to rest exactly, then a steady hold: frame 80 still whole, frame 81 bursts.
    ASSERT_TRUE(openGraveyard(1512));
    tree = element<Tree>(Kinds::KIND_TREE);
    h.press(spiderX, SPIDER_Y);
    h.frames(79);
    EXPECT_FALSE(tree->isKeySearched()) << "burst early";
    h.frames(1);
    EXPECT_TRUE(tree->isKeySearched());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_EQ(slot(C::STATE_KEY_SPIDER_SEARCHED), 1);
    EXPECT_EQ(tree->activeSpiders(), Tree::SPIDERS_COUNT);
    EXPECT_TRUE(tree->getKey().isActive());
    h.release(spiderX, SPIDER_Y);
    h.frames(120);
    EXPECT_EQ(tree->activeSpiders(), 0) << "the little spiders run off the screen";

    // The fallen key goes into the inventory once.
    const auto pos = tree->getPosition("itemKey");
    h.tap(static_cast<float>(game->getDrawX(static_cast<int>(pos.x))), pos.y + 20.0f);
    EXPECT_TRUE(tree->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SPIDER));
    EXPECT_EQ(slot(C::STATE_KEY_SPIDER_TAKEN), 1);
}

// Sliding off the spider while pressing shrinks it, sliding back grows it without a new click; a
// press that starts while something else holds the finger does not grab it.
TEST_F(SpiderTree, SlidingOffShrinksAndAnotherHoldIsNotTakenOver) {
    openTree();
    h.press(spiderX, SPIDER_Y);
    h.frames(19);
    const float grown = tree->getSpiderScale();
    const int clicks = plays("click");
    h.moveTo(spiderX + 200.0f, SPIDER_Y);
    h.frames(9);
    EXPECT_LT(tree->getSpiderScale(), grown);
    EXPECT_TRUE(tree->isPushed());
    h.moveTo(spiderX, SPIDER_Y);
    h.frames(10);
    EXPECT_GT(tree->getSpiderScale(), grown - 0.1f + 0.05f);
    EXPECT_EQ(plays("click"), clicks) << "no new click";
    h.release(spiderX, SPIDER_Y);

    game->swipeAllowed = false;
    tree->update();
    game->gameAction->touchDown = true;
    game->gameAction->currentPosition = {spiderX, SPIDER_Y};
    tree->update();
    EXPECT_FALSE(tree->isPushed());
    game->gameAction->touchDown = false;
    game->swipeAllowed = true;
}

// Reloads: a burst spider whose key is still there shows the key at rest; a taken key is gone.
TEST_F(SpiderTree, AReloadKeepsTheBurstAndTheKey) {
    openTree({{C::STATE_KEY_SPIDER_SEARCHED, 1}});
    EXPECT_TRUE(tree->isKeySearched());
    EXPECT_TRUE(tree->getKey().isActive());
    EXPECT_EQ(tree->activeSpiders(), 0);
    openTree({{C::STATE_KEY_SPIDER_SEARCHED, 1}, {C::STATE_KEY_SPIDER_TAKEN, 1}});
    EXPECT_FALSE(tree->getKey().isActive());
    h.press(spiderX, SPIDER_Y);
    h.frames(5);
    EXPECT_FALSE(tree->isPushed()) << "nothing left to hold";
    h.release(spiderX, SPIDER_Y);
}

} // namespace
} // namespace com::velk::testing::level7
