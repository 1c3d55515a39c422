/*
 * Plays the armchair, sofa and plain chair of level 1 inside the running game. Each test opens the
 * level from stored slots, fetches an element by kind, taps it and steps frames, then compares the
 * element's getters with the slots, the inventory and the count of sounds played. Taps go either
 * straight to hitTest, whose result tells whether the element used the tap, or through tapAt as a
 * mouse press and release that itself runs frames. A cut writes its slot at the tap, but its
 * visible outcome comes 30 frames later, so the frame counts between the checks matter.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/elements/ElementChair.h"
#include "app/scenes/game/level1/elements/ElementChairSingle.h"
#include "app/scenes/game/level1/elements/ElementSofa.h"
#include "Level1PetsFixture.h"

namespace com::velk::testing::l1pets {

namespace e = quillmoor::scenes::game::level1::elements;
using Inventory = quillmoor::scenes::game::common::Inventory;

namespace {
// Element-local centres of the patch circles.
constexpr int CHAIR_PATCH[3][2] = {{68, 357}, {-143, 437}, {52, 548}};
constexpr int SOFA_PATCH[3][2] = {{-94, 347}, {-97, 529}, {207, 488}};
} // namespace

// Patches are counted from 0 in the getters and from 1 in the slot names, so index 1 here goes
// with STATE_CHAIR_PATCH2_REMOVED.
TEST_F(Level1PetsTest, ArmchairPatchTwoDropsItsKeyOnlyAfterTheCut) {
    ASSERT_TRUE(open({}, 1130));
    auto* chair = element<e::ElementChair>(K::KIND_CHAIR);
    ASSERT_NE(chair, nullptr);
    // Only x needs turning into a screen position, as the level scrolls sideways; y is the same in
    // both systems.
    EXPECT_FALSE(chair->hitTest(sx(*chair, CHAIR_PATCH[1][0]), CHAIR_PATCH[1][1])) << "no scissors";

    select(C::INVENTORY_SCISSORS);
    ASSERT_TRUE(chair->hitTest(sx(*chair, CHAIR_PATCH[1][0]), CHAIR_PATCH[1][1]));
    EXPECT_EQ(slot(C::STATE_CHAIR_PATCH2_REMOVED), 1) << "stored at the tap";
    EXPECT_EQ(plays("snd_scissors"), 1);
    EXPECT_FALSE(chair->hitTest(sx(*chair, CHAIR_PATCH[0][0]), CHAIR_PATCH[0][1])) << "one cut at a time";
    EXPECT_EQ(slot(C::STATE_CHAIR_PATCH1_REMOVED), 0);

    // Stopping at frame 29 and then adding one pins the end of the cut to exactly the thirtieth
    // frame, when patch, key and drop sound all change together.
    h.frames(29);
    EXPECT_FALSE(chair->isPatchRemoved(1));
    EXPECT_FALSE(chair->getKeyItem().isActive());
    h.frames(1);
    EXPECT_TRUE(chair->isPatchRemoved(1));
    EXPECT_TRUE(chair->isKeySearched());
    EXPECT_TRUE(chair->getKeyItem().isActive());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);

    // The key falls to the floor and is taken by a tap on it.
    h.frames(90);
    const auto& key = chair->getKeyItem();
    EXPECT_EQ(key.getY(), 630);
    EXPECT_GT(chair->getSpringFrame(1), 3);
    EXPECT_GE(chair->getPatchObject(1).y, 700.0f);
    // The key's position is local to the chair, so tapAt can take it directly. The tap aims 20
    // above the key's y, at 610 for a key lying at 630.
    tapAt(*chair, key.getX(), key.getY() - 20);
    EXPECT_TRUE(chair->isKeyTaken());
    EXPECT_EQ(slot(C::STATE_CHAIR_KEY_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_CHAIR));
}

TEST_F(Level1PetsTest, ArmchairPatchesOneAndThreeDropNothing) {
    ASSERT_TRUE(open({}, 1130));
    auto* chair = element<e::ElementChair>(K::KIND_CHAIR);
    ASSERT_NE(chair, nullptr);
    select(C::INVENTORY_SCISSORS);
    for (int patch : {0, 2}) {
        ASSERT_TRUE(chair->hitTest(sx(*chair, CHAIR_PATCH[patch][0]), CHAIR_PATCH[patch][1])) << patch;
        // One frame more than the 30 of a cut, so that the next patch is not refused because the
        // previous cut still runs.
        h.frames(31);
        EXPECT_TRUE(chair->isPatchRemoved(patch));
    }
    EXPECT_FALSE(chair->getKeyItem().isActive());
    EXPECT_EQ(plays("snd_key_drop_down"), 0);
    EXPECT_EQ(slot(C::STATE_CHAIR_PATCH2_REMOVED), 0);
}

// The cuts alternate between the two pieces, so neither can decide from its own three patches when
// the scissors go: the sixth cut overall has to look at both.
TEST_F(Level1PetsTest, ScissorsLeaveOnlyWithTheSixthPatchOfBothPieces) {
    ASSERT_TRUE(open({}, 1130));
    auto* chair = element<e::ElementChair>(K::KIND_CHAIR);
    auto* sofa = element<e::ElementSofa>(K::KIND_SOFA);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(sofa, nullptr);
    select(C::INVENTORY_SCISSORS);
    int cuts = 0;
    for (int patch = 0; patch < 3; ++patch) {
        ASSERT_TRUE(chair->hitTest(sx(*chair, CHAIR_PATCH[patch][0]), CHAIR_PATCH[patch][1]));
        ++cuts;
        ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS)) << cuts;
        // No frame passes since the chair's tap, so this also shows that a running cut blocks
        // further cuts on its own piece only.
        ASSERT_TRUE(sofa->hitTest(sx(*sofa, SOFA_PATCH[patch][0]), SOFA_PATCH[patch][1]));
        ++cuts;
        // Cuts 2 and 4 must leave the scissors both owned and selected, or the next tap would have
        // no tool. The sixth is left to the checks after the loop.
        if (cuts < 6) {
            ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS)) << cuts;
            EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_SCISSORS);
        }
        h.frames(31);
    }
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS));
    EXPECT_EQ(game->inventory->activeItem, Inventory::NONE);
    for (int patch = 0; patch < 3; ++patch) {
        EXPECT_TRUE(chair->isPatchRemoved(patch));
        EXPECT_TRUE(sofa->isPatchRemoved(patch));
    }
}

TEST_F(Level1PetsTest, SofaFirstPatchBecomesTheItemAndStaysOutOfSight) {
    ASSERT_TRUE(open({}, 2460));
    auto* sofa = element<e::ElementSofa>(K::KIND_SOFA);
    ASSERT_NE(sofa, nullptr);
    select(C::INVENTORY_SCISSORS);
    ASSERT_TRUE(sofa->hitTest(sx(*sofa, SOFA_PATCH[0][0]), SOFA_PATCH[0][1]));
    EXPECT_EQ(slot(C::STATE_SOFA_PATCH1_REMOVED), 1);
    h.frames(30);
    EXPECT_TRUE(sofa->isPatchSearched());
    EXPECT_TRUE(sofa->getPatchItem().isActive());
    EXPECT_EQ(plays("snd_item_drop_down"), 1);
    // The sewn patch does not fall back into view while the item flies.
    const auto& item = sofa->getPatchItem();
    // The limit of 200 frames keeps a stuck item from hanging the test; the check after the loop
    // then turns running out of frames into a failure. The patch is checked before each step, so
    // the first frame of the fall is covered too.
    for (int frame = 0; frame < 200 && item.getY() != 630; ++frame) {
        ASSERT_GE(sofa->getPatchObject(0).y, 700.0f) << frame;
        h.frames(1);
    }
    EXPECT_EQ(item.getY(), 630);
    EXPECT_GE(sofa->getPatchObject(0).y, 700.0f);
    tapAt(*sofa, item.getX(), item.getY() - 20);
    EXPECT_TRUE(sofa->isPatchTaken());
    EXPECT_EQ(slot(C::STATE_SOFA_PATCH_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_PATCH));
}

// All taps hit the same point, so only the pillow's state at that moment, resting or jumping, can
// make the outcome differ.
TEST_F(Level1PetsTest, PillowTwoGivesItsKeyOnlyToASecondTapInTheAir) {
    ASSERT_TRUE(open({}, 2460));
    auto* sofa = element<e::ElementSofa>(K::KIND_SOFA);
    ASSERT_NE(sofa, nullptr);
    const int px = sx(*sofa, 86);
    const int py = 411;

    ASSERT_TRUE(sofa->hitTest(px, py));
    EXPECT_TRUE(sofa->getPillow(2).isJumping());
    EXPECT_FALSE(sofa->isPillowKeyTaken());
    // Let it land, then tap again from rest: only another hop.
    ASSERT_TRUE(h.runUntil([&] { return !sofa->getPillow(2).isJumping(); }, 60));
    ASSERT_TRUE(sofa->hitTest(px, py));
    EXPECT_FALSE(sofa->isPillowKeyTaken());
    EXPECT_EQ(slot(C::STATE_PILLOW_KEY_TAKEN), 0);

    // Five frames into the second hop the pillow must still be up. This is asserted before the
    // tap, because on a landed pillow the tap would merely start another hop and the key check
    // would fail for the wrong reason.
    h.frames(5);
    ASSERT_TRUE(sofa->getPillow(2).isJumping());
    ASSERT_TRUE(sofa->hitTest(px, py));
    EXPECT_TRUE(sofa->isPillowKeyTaken());
    EXPECT_EQ(slot(C::STATE_PILLOW_KEY_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_PILLOW));
    EXPECT_EQ(plays("snd_key_pick"), 1);
}

TEST_F(Level1PetsTest, SofaHopsItsPillowsAndGivesTheHammerByMouse) {
    ASSERT_TRUE(open({}, 2460));
    auto* sofa = element<e::ElementSofa>(K::KIND_SOFA);
    ASSERT_NE(sofa, nullptr);
    tapAt(*sofa, 123, 439);
    EXPECT_TRUE(sofa->getPillow(1).isJumping());
    // This point lies only 31 above and 2 beside the one that hits pillow 2 in the test before, so
    // it also checks which of the two pillows gets the tap.
    tapAt(*sofa, 88, 380);
    EXPECT_TRUE(sofa->getPillow(3).isJumping());
    EXPECT_FALSE(sofa->getPillow(2).isJumping());
    // Nothing was selected beforehand: the hammer is taken with a bare tap.
    tapAt(*sofa, -229, 493);
    EXPECT_TRUE(sofa->isHammerTaken());
    EXPECT_EQ(slot(C::STATE_SOFA_HAMMER_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_HAMMER));
}

TEST_F(Level1PetsTest, PlainChairHopsWhenTapped) {
    ASSERT_TRUE(open({}, 3140));
    auto* chair = element<e::ElementChairSingle>(K::KIND_CHAIR_SINGLE);
    ASSERT_NE(chair, nullptr);
    // False means the chair did not use the tap.
    EXPECT_FALSE(chair->hitTest(sx(*chair, 150), 300));
    EXPECT_TRUE(chair->hitTest(sx(*chair, 6), 509));
    EXPECT_TRUE(chair->getChair().isJumping());
}

TEST_F(Level1PetsTest, ChairAndSofaReopenWithEveryOutcomeShown) {
    // Left during the cut of the armchair's patch 2 and of the sofa's patch 1: both slots already written.
    ASSERT_TRUE(open({{C::STATE_CHAIR_PATCH2_REMOVED, 1}, {C::STATE_BALL_TAKEN, 1},
                      {C::STATE_SOFA_PATCH1_REMOVED, 1}, {C::STATE_SOFA_HAMMER_TAKEN, 1},
                      {C::STATE_PILLOW_KEY_TAKEN, 1}},
                     1130));
    auto* chair = element<e::ElementChair>(K::KIND_CHAIR);
    auto* sofa = element<e::ElementSofa>(K::KIND_SOFA);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(sofa, nullptr);

    EXPECT_TRUE(chair->isBallTaken());
    EXPECT_TRUE(chair->isPatchRemoved(1));
    EXPECT_FALSE(chair->isPatchRemoved(0));
    // A removed patch is rebuilt with its spring already at frame 4, while a patch still sewn on
    // keeps frame 0.
    EXPECT_EQ(chair->getSpringFrame(1), 4);
    EXPECT_EQ(chair->getSpringFrame(0), 0);
    EXPECT_GE(chair->getPatchObject(1).y, 700.0f);
    EXPECT_TRUE(chair->getKeyItem().isActive());
    EXPECT_EQ(chair->getKeyItem().getY(), 630) << "lying where it landed";

    EXPECT_TRUE(sofa->isHammerTaken());
    EXPECT_TRUE(sofa->isPillowKeyTaken());
    EXPECT_TRUE(sofa->getPatchItem().isActive());
    EXPECT_EQ(sofa->getPatchItem().getY(), 630);
    EXPECT_EQ(sofa->getSpringFrame(0), 4);
    // As long as a whole cut, so a cut or drop wrongly restarted by the stored slots would show up
    // in the checks below.
    h.frames(30);
    EXPECT_GE(sofa->getPatchObject(0).y, 700.0f);
    // Neither count can be negative, so a sum of 0 proves that both sounds stayed silent.
    EXPECT_EQ(plays("snd_key_drop_down") + plays("snd_item_drop_down"), 0) << "no animation replayed";

    // Taken items stay taken.
    game->setState(C::STATE_CHAIR_KEY_TAKEN, 1);
    game->setState(C::STATE_SOFA_PATCH_TAKEN, 1);
    // The new elements read the slots set just above; the level's own chair and sofa were built
    // earlier and are not asked again.
    auto chairAgain = rebuilt<e::ElementChair>(K::KIND_CHAIR, 1130);
    auto sofaAgain = rebuilt<e::ElementSofa>(K::KIND_SOFA, 2460);
    ASSERT_NE(chairAgain, nullptr);
    ASSERT_NE(sofaAgain, nullptr);
    EXPECT_TRUE(chairAgain->isKeyTaken());
    EXPECT_FALSE(chairAgain->getKeyItem().isActive());
    EXPECT_FALSE(sofaAgain->getPatchItem().isActive());
}

} // namespace com::velk::testing::l1pets
