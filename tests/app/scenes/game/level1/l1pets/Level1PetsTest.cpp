/*
 * Checks the characters of level 1: when Varod and Zuvu accept a tap, and how the mouse's door,
 * cheese and key depend on each other. The tests step the running game by exact frame counts,
 * because talking, balloon and looking are timed states that refuse taps until they end. Progress
 * that must survive a reopening is read back from the slots, either by opening the level with them
 * set or by rebuilding an element. The mouse's door and key share a tap point, so there the order
 * of the taps decides what happens.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/elements/ElementChair.h"
#include "app/scenes/game/level1/elements/ElementChairSingle.h"
#include "app/scenes/game/level1/elements/ElementMouse.h"
#include "app/scenes/game/level1/elements/ElementSofa.h"
#include "app/scenes/game/level1/elements/ElementVarod.h"
#include "app/scenes/game/level1/elements/ElementZuvu.h"
#include "Level1PetsFixture.h"

namespace com::velk::testing::l1pets {

namespace e = quillmoor::scenes::game::level1::elements;
using Inventory = quillmoor::scenes::game::common::Inventory;

// ---- Varod and Zuvu ----

TEST_F(Level1PetsTest, VarodRefusesTapsWhileHisBalloonShowsAndFoldsItAway) {
    ASSERT_TRUE(open({}, 150));
    auto* varod = element<e::ElementVarod>(K::KIND_VAROD);
    ASSERT_NE(varod, nullptr);
    const int px = sx(*varod, 6);

    EXPECT_FALSE(varod->hitTest(sx(*varod, 200), 458)) << "a tap beside him";
    ASSERT_TRUE(varod->hitTest(px, 458));
    EXPECT_EQ(varod->getCharacter().mouthTime, 25);
    EXPECT_EQ(plays("snd_diesel"), 1);

    // At 0.3 a frame, four frames make 1.2, which shows picture 1; eleven make 3.3, which shows
    // picture 3.
    h.frames(4);
    EXPECT_EQ(varod->getBalloonFrame(), 1) << "the lowest picture first";
    // 0.3 a frame in floats: the third picture is up by the eleventh frame.
    h.frames(7);
    EXPECT_EQ(varod->getBalloonFrame(), 3);
    // 4 + 7 + 19 = 30 frames since the tap: the mouth's 25 have run out, so the refusals below can
    // come only from the balloon.
    h.frames(19);
    ASSERT_EQ(varod->getCharacter().mouthTime, 0);
    EXPECT_FALSE(varod->hitTest(px, 458)) << "mouth still, balloon up";
    EXPECT_FALSE(varod->hitTest(px, 330));
    // This brings the total to 60 frames, where the balloon's counter ends as well.
    h.frames(30);
    EXPECT_EQ(varod->getBalloonTime(), 0);
    EXPECT_TRUE(varod->hitTest(px, 529)) << "both counters at 0";
    EXPECT_EQ(plays("snd_diesel"), 2);
}

TEST_F(Level1PetsTest, VarodBalloonFoldsUpAfterSixtyFrames) {
    ASSERT_TRUE(open({}, 150));
    auto* varod = element<e::ElementVarod>(K::KIND_VAROD);
    ASSERT_NE(varod, nullptr);
    ASSERT_TRUE(varod->hitTest(sx(*varod, 6), 458));
    h.frames(60);
    // The picture is still fully up at frame 60, the very frame at which the test above has a new
    // tap accepted. Taps therefore wait for the balloon's counter, not for the picture to fold
    // away.
    EXPECT_EQ(varod->getBalloonFrame(), 3);
    h.frames(15);
    EXPECT_EQ(varod->getBalloonFrame(), 0);
}

TEST_F(Level1PetsTest, ZuvuSpeaksAgainOnlyWhenHerMouthHasStopped) {
    ASSERT_TRUE(open({}, 790));
    auto* zuvu = element<e::ElementZuvu>(K::KIND_ZUVU);
    ASSERT_NE(zuvu, nullptr);
    const int px = sx(*zuvu, 0);
    ASSERT_TRUE(zuvu->hitTest(px, 395));
    EXPECT_EQ(plays("snd_zuvu"), 1);
    // 24 frames and then one more pin the end of her talking to the twenty-fifth frame.
    h.frames(24);
    EXPECT_FALSE(zuvu->hitTest(px, 490)) << "still talking";
    h.frames(1);
    EXPECT_TRUE(zuvu->hitTest(px, 551));
    EXPECT_EQ(plays("snd_zuvu"), 2);
}

// ---- Mouse ----

TEST_F(Level1PetsTest, MouseDoorRattlesHumsTenFramesLaterAndIgnoresTapsWhileLooking) {
    ASSERT_TRUE(open({}, 1460));
    auto* mouse = element<e::ElementMouse>(K::KIND_MOUSE);
    ASSERT_NE(mouse, nullptr);
    // On the door, outside the mouse's own circle.
    const int doorX = sx(*mouse, 40);
    ASSERT_TRUE(mouse->hitTest(doorX, 470));
    EXPECT_TRUE(mouse->isLooking());
    EXPECT_EQ(plays("snd_door_shake"), 1);
    EXPECT_FALSE(mouse->hitTest(doorX, 470)) << "looking: the tap goes on";
    EXPECT_EQ(plays("snd_door_shake"), 1);

    // Nine silent frames and then one more fix the hum at the tenth frame after the tap; the 30
    // that follow show it does not repeat.
    h.frames(9);
    EXPECT_EQ(plays("snd_mouse_hmm"), 0);
    h.frames(1);
    EXPECT_EQ(plays("snd_mouse_hmm"), 1);
    h.frames(30);
    EXPECT_EQ(plays("snd_mouse_hmm"), 1);
    EXPECT_FALSE(mouse->isDoorOpened());
    EXPECT_FALSE(mouse->hitTest(sx(*mouse, -80), 545)) << "the mouse behind a shut door";
}

TEST_F(Level1PetsTest, CheeseWorksOnlyOnTheDoorAndTheKeyOnlyBehindTheOpenDoor) {
    ASSERT_TRUE(open({}, 1460));
    auto* mouse = element<e::ElementMouse>(K::KIND_MOUSE);
    ASSERT_NE(mouse, nullptr);
    select(C::INVENTORY_CHEESE);

    // On the mouse, off the door: nothing, the cheese stays selected.
    tapAt(*mouse, -80, 545);
    EXPECT_FALSE(mouse->isCheesePlaced());
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_CHEESE);

    // The key point lies inside the door: while shut, the cheese goes to the door, not the key.
    tapAt(*mouse, 3, 482);
    EXPECT_TRUE(mouse->isCheesePlaced());
    EXPECT_TRUE(mouse->isDoorOpened());
    EXPECT_FALSE(mouse->isKeyTaken());
    EXPECT_EQ(slot(C::STATE_MOUSE_CHEESE_PLACED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_CHEESE));
    EXPECT_EQ(game->inventory->activeItem, Inventory::NONE);
    // The tap that opened the door must not also take the key, although both are hit at this
    // point. The same tap takes it below, once the door is open.
    EXPECT_EQ(slot(C::STATE_MOUSE_KEY_TAKEN), 0);

    h.frames(5);
    tapAt(*mouse, 3, 482);
    EXPECT_TRUE(mouse->isKeyTaken());
    EXPECT_EQ(slot(C::STATE_MOUSE_KEY_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MOUSE));

    // Now the mouse squeaks when tapped, once per 25 frames of talking.
    auto squeaks = [this] { return plays("snd_mouse") - plays("snd_mouse_hmm"); };
    const int before = squeaks();
    EXPECT_TRUE(mouse->hitTest(sx(*mouse, -80), 545));
    EXPECT_EQ(squeaks(), before + 1);
    EXPECT_FALSE(mouse->hitTest(sx(*mouse, -80), 545));
}

TEST_F(Level1PetsTest, MouseHouseReopensAsLeft) {
    ASSERT_TRUE(open({{C::STATE_MOUSE_CHEESE_PLACED, 1}}, 1460));
    auto* mouse = element<e::ElementMouse>(K::KIND_MOUSE);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->isCheesePlaced());
    EXPECT_TRUE(mouse->isDoorOpened());
    EXPECT_FALSE(mouse->isKeyTaken());
    // The cheese slot alone sets up the open house: one action and the "idle" animation, against
    // none and "idle_closed" when it is 0, as checked at the end.
    EXPECT_EQ(mouse->getCharacter().getActionsCount(), 1);
    EXPECT_EQ(mouse->getCharacter().idleAnimation, "idle");
    // The key hangs there, ready to take at once.
    EXPECT_TRUE(mouse->hitTest(sx(*mouse, 3), 482));
    EXPECT_EQ(slot(C::STATE_MOUSE_KEY_TAKEN), 1);

    auto reopened = rebuilt<e::ElementMouse>(K::KIND_MOUSE, 1460);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isKeyTaken());
    EXPECT_TRUE(reopened->isDoorOpened());

    // The key's slot stays at 1 here, so the shut door shows that the door follows the cheese slot
    // and not the key.
    game->setState(C::STATE_MOUSE_CHEESE_PLACED, 0);
    auto shut = rebuilt<e::ElementMouse>(K::KIND_MOUSE, 1460);
    ASSERT_NE(shut, nullptr);
    EXPECT_FALSE(shut->isDoorOpened());
    EXPECT_EQ(shut->getCharacter().getActionsCount(), 0);
    EXPECT_EQ(shut->getCharacter().idleAnimation, "idle_closed");
}

} // namespace com::velk::testing::l1pets
