#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/elements/ElementBin.h"
#include "app/scenes/game/level2/elements/ElementTree1.h"
#include "app/scenes/game/level2/elements/ElementTree2.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using BinElement = l2::elements::ElementBin;
using Tree1Element = l2::elements::ElementTree1;
using Tree2Element = l2::elements::ElementTree2;

constexpr int BIN_X = 1960, TREE1_X = 1760, TREE2_X = 4230;

class BinAndTrees : public Level2Fixture {
protected:
    int jumps() const { return plays("snd_jump1") + plays("snd_jump2"); }
    // A tap on a thing lying on the ground (its 60 x 60 box stands on its bottom centre).
    void tapDrop(const SElement& e, const quillmoor::scenes::game::common::ItemDropDown& drop) {
        tapAt(e, drop.getX(), drop.getY() - 30);
    }
};

// Taps 1 to 4 throw out the three pieces of rubbish and then the scissors, each with the bin's hop and
// a throw; the fifth only hops. The count is stored with each throw.
TEST_F(BinAndTrees, TheBinThrowsOutRubbishThenTheScissors) {
    ASSERT_TRUE(open({}, BIN_X));
    auto* bin = element<BinElement>(K::KIND_BIN);
    ASSERT_NE(bin, nullptr);
    for (int tap = 1; tap <= 5; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int hops = plays("snd_item_jump");
        const int throws = jumps();
        // Tapped at the bin's lower circle, where nothing thrown out lands.
        tapAt(*bin, 4, 560);
        EXPECT_EQ(plays("snd_item_jump"), hops + 1);
        EXPECT_EQ(jumps(), throws + (tap <= 4 ? 1 : 0));
        EXPECT_EQ(bin->getHitsCount(), std::min(tap, 4));
        EXPECT_EQ(slot(C::STATE_BIN_HITS_COUNT), std::min(tap, 4));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bin->getThing(i).isActive(), i < tap) << "thing " << i;
        }
        h.frames(60);
    }
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS));
    tapDrop(*bin, bin->getThing(BinElement::SCISSORS));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS));
    EXPECT_EQ(slot(C::STATE_SCISSORS_TAKEN), 1);
    EXPECT_FALSE(bin->getThing(BinElement::SCISSORS).isActive());
}

// A piece of rubbish on the ground hops when tapped and the tap does not reach the bin.
TEST_F(BinAndTrees, RubbishOnTheGroundHopsAndKeepsTheTap) {
    ASSERT_TRUE(open({{C::STATE_BIN_HITS_COUNT, 3}}, BIN_X));
    auto* bin = element<BinElement>(K::KIND_BIN);
    ASSERT_NE(bin, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("rubbish " + std::to_string(i));
        h.frames(30);
        const auto& rubbish = bin->getThing(i);
        ASSERT_TRUE(rubbish.isActive());
        const int hops = plays("snd_item_jump");
        const int throws = jumps();
        const int lying = rubbish.getY();
        tapDrop(*bin, rubbish);
        EXPECT_EQ(plays("snd_item_jump"), hops + 1);
        EXPECT_EQ(jumps(), throws) << "the bin threw nothing";
        EXPECT_EQ(bin->getHitsCount(), 3);
        h.frames(2);
        EXPECT_LT(bin->getThing(i).getY(), lying) << "it hops";
    }
}

// What a reopened bin shows for a stored count, broken counts included, and what its next tap does.
TEST_F(BinAndTrees, AStoredTapCountIsReadWithinRange) {
    struct Case {
        int stored;
        bool scissorsTaken;
        int read;
        bool logged;
    };
    bool first = true;
    for (const Case& c : std::vector<Case>{{0, false, 0, false},
                                           {3, false, 3, false},
                                           {4, false, 4, false},
                                           {4, true, 4, false},
                                           {-1, false, 0, true},
                                           {7, false, 4, true}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + (c.scissorsTaken ? ", scissors taken" : ""));
        LogCapture log;
        const std::map<int, int> slots = {{C::STATE_BIN_HITS_COUNT, c.stored},
                                          {C::STATE_SCISSORS_TAKEN, c.scissorsTaken ? 1 : 0}};
        if (first) {
            ASSERT_TRUE(open(slots, BIN_X));
            first = false;
        } else {
            for (const auto& [id, value] : slots) {
                settings().setState(2, id, value);
            }
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            ASSERT_TRUE(open({}, BIN_X));
        }
        auto* bin = element<BinElement>(K::KIND_BIN);
        ASSERT_NE(bin, nullptr);
        EXPECT_EQ(bin->getHitsCount(), c.read);
        EXPECT_EQ(log.count("Bin: stored tap count"), c.logged ? 1 : 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bin->getThing(i).isActive(), i < c.read) << "rubbish " << i;
        }
        EXPECT_EQ(bin->getThing(BinElement::SCISSORS).isActive(), c.read == 4 && !c.scissorsTaken);
        const int throws = jumps();
        tapAt(*bin, 4, 560);
        EXPECT_EQ(jumps(), throws + (c.read < 4 ? 1 : 0));
        EXPECT_EQ(bin->getHitsCount(), std::min(c.read + 1, 4));
    }
}

// The code's digits stand one per line in a zigzag column.
TEST_F(BinAndTrees, TheTreeCodeIsTypeableAndDrawnInAZigzag) {
    const std::string code = C::TREE_CODE;
    ASSERT_EQ(code.size(), 4u);
    for (char digit : code) {
        EXPECT_TRUE(digit >= '1' && digit <= '9') << "the keypad types 1 to 9 only";
    }
    const float xs[] = {-8.0f, 1.56f, -6.30f, -1.54f};
    for (int k = 0; k < 4; ++k) {
        const core::misc::Vector2 at = Tree1Element::codeDigitAt(k);
        EXPECT_NEAR(at.x, xs[k], 0.01f) << "digit " << k;
        EXPECT_FLOAT_EQ(at.y, 388.0f + 23.0f * static_cast<float>(k));
    }
}

// The bolted paper clicks at a tap; another item on the bolt passes the tap on; the screwdriver turns
// the bolt for 30 frames, is used up, and then paper and bolt fall out of view. A reopened tree shows
// the code at once.
TEST_F(BinAndTrees, TheScrewdriverFreesThePaper) {
    ASSERT_TRUE(open({}, TREE1_X));
    auto* tree = element<Tree1Element>(K::KIND_TREE1);
    ASSERT_NE(tree, nullptr);
    const int clicks = plays("snd_click");
    EXPECT_TRUE(tapElement(*tree, -4, 450));
    EXPECT_EQ(plays("snd_click"), clicks + 1);
    EXPECT_EQ(tree->getPaperShakeTime(), Tree1Element::PAPER_SHAKE_TIME);

    select(C::INVENTORY_SCREWDRIVER);
    const int rotates = plays("snd_rotate");
    tapAt(*tree, -3, 399);
    EXPECT_TRUE(tree->isBoltRemoved());
    EXPECT_EQ(plays("snd_rotate"), rotates + 1);
    EXPECT_EQ(slot(C::STATE_TREE1_BOLT_REMOVED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SCREWDRIVER));
    EXPECT_GT(tree->getBoltRemoveTime(), 0);
    ASSERT_TRUE(h.runUntil([&] { return tree->getPaper().active; }, 40));
    EXPECT_TRUE(tree->getBolt().active);
    ASSERT_TRUE(h.runUntil([&] { return !tree->getPaper().active && !tree->getBolt().active; }, 120));
    EXPECT_GT(tree->getPaper().y, Tree1Element::OUT_Y);
    EXPECT_FALSE(tapElement(*tree, -4, 450)) << "the paper is gone";

    auto reopened = rebuilt<Tree1Element>(K::KIND_TREE1, TREE1_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isBoltRemoved());
    EXPECT_GE(reopened->getPaper().y, Tree1Element::OUT_Y);
    EXPECT_FALSE(reopened->getPaper().active);
}

// Another item on the bolt, or none, passes the tap on to the paper (a click) and leaves the bolt in.
TEST_F(BinAndTrees, OnlyTheScrewdriverTurnsTheBolt) {
    ASSERT_TRUE(open({}, TREE1_X));
    auto* tree = element<Tree1Element>(K::KIND_TREE1);
    ASSERT_NE(tree, nullptr);
    for (int item : {-1, C::INVENTORY_SCISSORS, C::INVENTORY_KEY_BALL}) {
        select(item);
        const int rotates = plays("snd_rotate");
        tapElement(*tree, -3, 399);
        EXPECT_FALSE(tree->isBoltRemoved()) << "item " << item;
        EXPECT_EQ(plays("snd_rotate"), rotates);
    }
}

// The second tree's bags: without the scissors a bag shakes; with them a cut starts, refuses a second
// cut while under way, and drops the bag after 30 frames; the scissors go with the second cut, whichever
// bag was first. The darts and the pump are taken with a tap.
TEST_F(BinAndTrees, TheScissorsCutBothBagsAndGoWithTheSecond) {
    for (int firstBag : {0, 1}) {
        SCOPED_TRACE("first bag " + std::to_string(firstBag));
        if (firstBag == 1) {
            for (int s : {C::STATE_TREE2_BAG1_SEARCHED, C::STATE_TREE2_BAG1_TAKEN, C::STATE_TREE2_BAG2_SEARCHED,
                          C::STATE_TREE2_BAG2_TAKEN}) {
                settings().setState(2, s, 0);
            }
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        }
        ASSERT_TRUE(open({}, TREE2_X));
        game->inventory->removeItem(C::INVENTORY_SCISSORS);
        auto* tree = element<Tree2Element>(K::KIND_TREE2);
        ASSERT_NE(tree, nullptr);
        const core::misc::Vector2 bagAt[2] = {{-52, 295}, {60, 214}};
        const int second = 1 - firstBag;

        select(-1);
        const int clicks = plays("snd_click");
        EXPECT_TRUE(tapElement(*tree, static_cast<int>(bagAt[firstBag].x), static_cast<int>(bagAt[firstBag].y)));
        EXPECT_EQ(plays("snd_click"), clicks + 1);
        EXPECT_TRUE(tree->getHangingBag(firstBag).isShaken());
        EXPECT_FALSE(tree->isBagSearched(firstBag));

        select(C::INVENTORY_SCISSORS);
        const int snips = plays("snd_scissors");
        EXPECT_TRUE(tapElement(*tree, static_cast<int>(bagAt[firstBag].x), static_cast<int>(bagAt[firstBag].y)));
        EXPECT_EQ(plays("snd_scissors"), snips + 1);
        EXPECT_EQ(tree->getScissorsTime(), Tree2Element::SCISSORS_TIME);
        EXPECT_EQ(tree->getScissorsBagId(), firstBag);
        EXPECT_EQ(slot(firstBag == 0 ? C::STATE_TREE2_BAG1_SEARCHED : C::STATE_TREE2_BAG2_SEARCHED), 1)
            << "stored when the cut starts";
        EXPECT_FALSE(tree->isBagSearched(firstBag)) << "cut down when the cut ends";
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS));
        h.frames(5);
        EXPECT_TRUE(tapElement(*tree, static_cast<int>(bagAt[second].x), static_cast<int>(bagAt[second].y)))
            << "taken during the cut";
        EXPECT_EQ(tree->getScissorsBagId(), firstBag) << "and nothing more";
        EXPECT_EQ(plays("snd_scissors"), snips + 1);
        ASSERT_TRUE(h.runUntil([&] { return tree->isBagSearched(firstBag); }, 40));
        EXPECT_TRUE(tree->getBagDrop(firstBag).isActive());

        EXPECT_TRUE(tapElement(*tree, static_cast<int>(bagAt[second].x), static_cast<int>(bagAt[second].y)));
        EXPECT_EQ(tree->getScissorsBagId(), second);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS)) << "used up by the second cut";
        ASSERT_TRUE(h.runUntil([&] { return tree->isBagSearched(second); }, 40));
        h.frames(60);
        for (int bag : {0, 1}) {
            const int item = bag == 0 ? C::INVENTORY_BAG1 : C::INVENTORY_BAG2;
            tapDrop(*tree, tree->getBagDrop(bag));
            EXPECT_TRUE(tree->isBagTaken(bag)) << "bag " << bag;
            EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << "bag " << bag;
        }
    }
}

// Leaving during a cut: the bag's slot is already set, so the reopened tree has the bag on the ground.
// The darts and the pump are taken once each.
TEST_F(BinAndTrees, ALeftCutLeavesTheBagOnTheGroundAndTheDartsAndPumpAreTaken) {
    ASSERT_TRUE(open({}, TREE2_X));
    auto* tree = element<Tree2Element>(K::KIND_TREE2);
    ASSERT_NE(tree, nullptr);
    select(C::INVENTORY_SCISSORS);
    EXPECT_TRUE(tapElement(*tree, 60, 214));
    h.frames(3);
    auto reopened = rebuilt<Tree2Element>(K::KIND_TREE2, TREE2_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isBagSearched(1));
    EXPECT_TRUE(reopened->getBagDrop(1).isActive());
    EXPECT_EQ(reopened->getBagDrop(1).getY(), 630);
    EXPECT_FALSE(reopened->isBagSearched(0));

    select(-1);
    struct Take {
        int lx, ly;
        int item;
        int slotId;
    };
    for (const Take& t : std::vector<Take>{{60, 423, C::INVENTORY_DARTS, C::STATE_TREE2_DARTS_TAKEN},
                                           {-61, 499, C::INVENTORY_PUMP, C::STATE_TREE2_PUMP_TAKEN}}) {
        SCOPED_TRACE("item " + std::to_string(t.item));
        const int picks = plays("snd_item_pick");
        EXPECT_TRUE(tapElement(*tree, t.lx, t.ly));
        EXPECT_EQ(plays("snd_item_pick"), picks + 1);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(t.item));
        EXPECT_EQ(slot(t.slotId), 1);
        const int count = game->inventory->getCount();
        tapElement(*tree, t.lx, t.ly);
        EXPECT_EQ(game->inventory->getCount(), count);
    }
    const core::misc::Vector2 p = level->getElementPosition(K::KIND_TREE2, "itemBag1");
    EXPECT_FLOAT_EQ(p.x, TREE2_X - 57.0f);
    EXPECT_FLOAT_EQ(p.y, 319.0f - 20.0f) << "a bag still hanging points at its branch";
}

} // namespace
} // namespace com::velk::testing::level2
