#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level1/minigames/MiniGameElock12.h"
#include "Level1Fixture.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level1 {
namespace {

// The middle of each lock's circle is fridge-local.
const std::vector<KeyedLock> LOCK_CASES = {
    {1, -151, 196, C::STATE_LOCK_1, C::INVENTORY_KEY_MOUSE},
    {2, -109, 215, C::STATE_LOCK_2, C::INVENTORY_KEY_SHELF},
    {3, -61, 198, C::STATE_LOCK_3, C::INVENTORY_KEY_FISH},
    {4, -156, 346, C::STATE_LOCK_4, C::INVENTORY_KEY_BUSH},
    {5, -110, 362, C::STATE_LOCK_5, C::INVENTORY_KEY_CHAIR},
    {6, -66, 344, C::STATE_LOCK_6, C::INVENTORY_KEY_PILLOW},
    {7, 87, 282, C::STATE_LOCK_7, C::INVENTORY_KEY_VASE},
    {8, -111, 469, C::STATE_LOCK_8, C::INVENTORY_KEY_TABLE_BOX},
    {9, -154, 451, C::STATE_LOCK_9, C::INVENTORY_KEY_MIRROR_BOX},
    {10, -61, 460, C::STATE_LOCK_10, C::INVENTORY_KEY_PINBALL},
    {11, 136, 279, C::STATE_LOCK_11, C::INVENTORY_KEY_FRIDGE},
};

constexpr float DOOR1_X = -2, DOOR1_Y = 192;
constexpr float DOOR2_X = 42, DOOR2_Y = 480;
constexpr float DOOR2_LEAF_X = 200, DOOR2_LEAF_Y = 480;

class Fridge : public Level1Fixture {};

// Each lock tried with nothing selected, with another lock's key and with its own key: only its own
// key opens it, is used up and stored; the others click, shake the lock and keep the selection.
TEST_F(Fridge, EachLockOpensOnlyWithItsOwnKey) {
    openLevel();
    expectEachLockOpensOnlyWithItsOwnKey(*fridge, LOCK_CASES, C::INVENTORY_SCISSORS,
                                         [this](float x, float y) { tapFridge(x, y); });
    EXPECT_FALSE(fridge->getLock(12).unlocked);
    EXPECT_FALSE(fridge->allLocksRemoved());
}

// Door 2 stays shut until the lower bar's three locks are gone, then gives out the six pieces of food
// in order, then the key, and then nothing more, though it still takes the tap.
TEST_F(Fridge, DoorTwoGivesTheFoodThenTheKey) {
    openLevel({{C::STATE_LOCK_8, 1}, {C::STATE_LOCK_9, 1}});
    const int shakes = plays("snd_door_shake");
    tapFridge(DOOR2_X, DOOR2_Y);
    EXPECT_FALSE(fridge->getDoor2().opened);
    EXPECT_TRUE(fridge->getDoor2().isShaken());
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    h.frames(20);

    select(C::INVENTORY_KEY_PINBALL);
    tapFridge(-61, 460);
    ASSERT_TRUE(fridge->getLock(10).unlocked);
    tapFridge(DOOR2_X, DOOR2_Y);
    EXPECT_TRUE(fridge->getDoor2().opened);
    EXPECT_EQ(slot(C::STATE_FRIDGE_DOOR2_OPENED), 1);
    h.frames(15);

    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int jumps = plays("snd_jump");
        tapFridge(DOOR2_X, DOOR2_Y);
        EXPECT_EQ(fridge->getItemsRemoved(), tap);
        EXPECT_EQ(slot(C::STATE_FRIDGE_ITEMS_REMOVED), tap);
        EXPECT_EQ(plays("snd_jump"), jumps + 1);
        EXPECT_TRUE(fridge->getFridgeItem(tap - 1).active) << "the next piece in order flies out";
        if (tap < 6) {
            EXPECT_FALSE(fridge->getFridgeItem(tap).active);
        }
        EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_FRIDGE));
    }
    h.frames(60);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(fridge->getFridgeItem(i).active) << "piece " << i << " has landed out of sight";
        EXPECT_GT(fridge->getFridgeItem(i).y, FridgeElement::ITEM_OUT_Y);
    }

    tapFridge(DOOR2_X, DOOR2_Y);
    EXPECT_TRUE(fridge->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_FRIDGE));
    EXPECT_EQ(slot(C::STATE_FRIDGE_KEY_TAKEN), 1);

    const int count = game->inventory->getCount();
    const int keyPicks = plays("snd_key_pick");
    EXPECT_TRUE(offerFridge(DOOR2_X, DOOR2_Y)) << "the eighth tap is still the fridge's";
    EXPECT_EQ(game->inventory->getCount(), count);
    EXPECT_EQ(fridge->getItemsRemoved(), 6);
    EXPECT_EQ(plays("snd_key_pick"), keyPicks);
}

// Door 2's open state, the food taken and the key are stored: the fridge comes back as it was left,
// without replaying anything.
TEST_F(Fridge, DoorTwoComesBackAsItWasLeft) {
    openLevel({{C::STATE_LOCK_8, 1}, {C::STATE_LOCK_9, 1}, {C::STATE_LOCK_10, 1}});
    tapFridge(DOOR2_X, DOOR2_Y);
    h.frames(15);
    tapFridge(DOOR2_X, DOOR2_Y);
    tapFridge(DOOR2_X, DOOR2_Y);
    h.frames(5);
    reopenLevel();
    EXPECT_TRUE(fridge->getDoor2().opened);
    EXPECT_FLOAT_EQ(fridge->getDoor2().openK, 1.0f);
    EXPECT_EQ(fridge->getItemsRemoved(), 2);
    EXPECT_FALSE(fridge->getFridgeItem(0).active);
    EXPECT_GE(fridge->getFridgeItem(0).y, FridgeElement::ITEM_OUT_Y);
    EXPECT_GE(fridge->getFridgeItem(1).y, FridgeElement::ITEM_OUT_Y);
    EXPECT_FLOAT_EQ(fridge->getFridgeItem(2).y, 0.0f);
    EXPECT_FALSE(fridge->isKeyTaken());

    // A tap on the open leaf shuts it, and shut it stays.
    tapFridge(DOOR2_LEAF_X, DOOR2_LEAF_Y);
    EXPECT_FALSE(fridge->getDoor2().opened);
    EXPECT_EQ(slot(C::STATE_FRIDGE_DOOR2_OPENED), 0);
    h.frames(5);
    reopenLevel();
    EXPECT_FALSE(fridge->getDoor2().opened);
    EXPECT_FLOAT_EQ(fridge->getDoor2().openK, 0.0f);
    EXPECT_EQ(fridge->getItemsRemoved(), 2);
}

// A broken store cannot make the fridge count food it does not have: the count is read within 0-6,
// with one line saying so.
TEST_F(Fridge, ABrokenStoredFoodCountIsReadWithinRange) {
    struct Case {
        int stored;
        int read;
    };
    bool first = true;
    for (const Case& c : std::vector<Case>{{99, 6}, {-5, 0}, {4, 4}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        LogCapture log;
        if (first) {
            openLevel({{C::STATE_LOCK_8, 1}, {C::STATE_LOCK_9, 1}, {C::STATE_LOCK_10, 1},
                       {C::STATE_FRIDGE_DOOR2_OPENED, 1}, {C::STATE_FRIDGE_ITEMS_REMOVED, c.stored}});
            first = false;
        } else {
            settings().setState(1, C::STATE_FRIDGE_ITEMS_REMOVED, c.stored);
            settings().setState(1, C::STATE_FRIDGE_KEY_TAKEN, 0);
            reopenLevel();
        }
        EXPECT_EQ(fridge->getItemsRemoved(), c.read);
        EXPECT_EQ(log.count("Fridge: stored food count"), c.stored == c.read ? 0 : 1);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(fridge->getFridgeItem(i).y >= FridgeElement::ITEM_OUT_Y, i < c.read) << "piece " << i;
        }
        // The next tap goes on from there: a piece of food while any is left, else the key.
        tapFridge(DOOR2_X, DOOR2_Y);
        EXPECT_EQ(fridge->isKeyTaken(), c.read == 6);
        EXPECT_EQ(fridge->getItemsRemoved(), std::min(c.read + 1, 6));
    }
}

// The play time stops in the very frame in which the last lock opens, while that lock is still
// blinking away, and a level reopened with every lock open does not count time at all.
TEST_F(Fridge, TheTimerStopsWithTheLastLock) {
    openLevel(locksOpen(false, true));
    EXPECT_TRUE(game->gameTimerEnabled);
    h.frames(3);
    select(C::INVENTORY_KEY_FRIDGE);
    tapFridge(136, 279);
    ASSERT_TRUE(fridge->getLock(11).unlocked);
    EXPECT_FALSE(game->gameTimerEnabled);
    EXPECT_TRUE(fridge->getLock(11).allowShowLock()) << "the lock is still being shown";
    EXPECT_GT(fridge->getLock(11).getTime(), 30);
    const int stopped = game->getGameTime();
    h.frames(40);
    EXPECT_EQ(game->getGameTime(), stopped);
    EXPECT_FALSE(fridge->getLock(11).allowShowLock());

    reopenLevel();
    EXPECT_FALSE(game->gameTimerEnabled);
    const int reopened = game->getGameTime();
    EXPECT_EQ(reopened, stopped);
    h.frames(10);
    EXPECT_EQ(game->getGameTime(), reopened);
}

// With a lock left, door 1 and the keypad rattle together and nothing ends.
TEST_F(Fridge, DoorOneShakesWithTheKeypadWhileALockIsLeft) {
    openLevel(locksOpen(false, true));
    // The keypad has been solved already: it goes in the first frame.
    h.frames(1);
    EXPECT_TRUE(fridge->getLock(12).unlocked);
    const int shakes = plays("snd_door_shake");
    tapFridge(DOOR1_X, DOOR1_Y);
    EXPECT_FALSE(fridge->getDoor1().opened);
    EXPECT_TRUE(fridge->getDoor1().isShaken());
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_EQ(game->getGameCompleteTime(), 0);
}

// Door 1 ends the level once: a second tap while it opens passes through, and the scene closes 50
// frames after the first, towards the closing story, having counted one completion.
TEST_F(Fridge, DoorOneCompletesTheLevelOnceAndTheSceneClosesFiftyFramesLater) {
    openLevel(locksOpen(true, true));
    h.frames(1);
    ASSERT_TRUE(fridge->allLocksRemoved());
    const int before = settings().getState(1, SettingsManager::STATE_COMPLETE_TIMES);
    const int opens = plays("snd_door_open");
    tapFridge(DOOR1_X, DOOR1_Y);
    EXPECT_TRUE(fridge->getDoor1().opened);
    EXPECT_EQ(plays("snd_door_open"), opens + 1);
    // The tap's own frame is the first of the fifty.
    EXPECT_EQ(game->getGameCompleteTime(), Game::COMPLETE_DELAY - 1);

    h.frames(10);
    EXPECT_FALSE(offerFridge(DOOR1_X, DOOR1_Y)) << "the opening door lets the tap through";
    tapFridge(DOOR1_X, DOOR1_Y);
    EXPECT_EQ(game->getGameCompleteTime(), Game::COMPLETE_DELAY - 13);
    EXPECT_EQ(plays("snd_door_open"), opens + 1);

    h.frames(Game::COMPLETE_DELAY - 14);
    EXPECT_EQ(game->getState(), Game::STATE_NORMAL);
    h.frames(1);
    EXPECT_EQ(game->getState(), Game::STATE_HIDE_ANIMATION);
    EXPECT_EQ(game->getNextSceneCode(), ScenesCodes::SCENE_INTRO_END);
    EXPECT_EQ(settings().getState(1, SettingsManager::STATE_COMPLETE_TIMES), before + 1);
}

// Lock 12 opens the keypad without switching the music; the code from the mirror solves it, and the
// lock blinks away in the first frame after the keypad has closed itself.
TEST_F(Fridge, TheKeypadOpensLockTwelveAfterItHasClosed) {
    openLevel();
    const int musicIns = plays("snd_music_in");
    tapFridge(37, 159);
    auto* keypad = dynamic_cast<l1::minigames::MiniGameElock12*>(game->getMiniGameManager()->getActiveGame());
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->helpSettingsId, C::HELP_ELOCK_12);
    EXPECT_EQ(plays("snd_music_in"), musicIns);

    const int cx = quillmoor::GameManager::GAME_WIDTH / 2;
    for (char digit : std::string(C::MIRROR_CODE)) {
        const int k = digit - '1';
        h.tap(static_cast<float>(cx - 94 + 94 * (k % 3)), static_cast<float>(252 + 94 * (k / 3)));
    }
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    EXPECT_TRUE(keypad->isGameCompleted());
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 80));
    EXPECT_FALSE(fridge->getLock(12).unlocked) << "no level frame has run since the keypad closed";
    h.frames(1);
    EXPECT_TRUE(fridge->getLock(12).unlocked);
    EXPECT_TRUE(fridge->getLock(12).allowShowLock());
}

// The help points at the keypad, the lower locks and door 2 by name; other names give the fridge itself.
TEST_F(Fridge, NamedPositionsAreTheMiddlesOfTheirCircles) {
    openLevel();
    struct Named {
        std::string id;
        float x, y;
    };
    const float fx = static_cast<float>(fridge->getX());
    for (const Named& n : std::vector<Named>{{"HIT_LOCK_12", 37, 159},
                                             {"HIT_LOCK_8", -111, 469},
                                             {"HIT_LOCK_9", -154, 451},
                                             {"HIT_LOCK_10", -61, 460},
                                             {"HIT_DOOR2", 0.5f, 480},
                                             {"HIT_DOOR1", 0, 0},
                                             {"nothing", 0, 0}}) {
        SCOPED_TRACE(n.id);
        const core::misc::Vector2 p = level->getElementPosition(l1::Level1Elements::KIND_FRIDGE, n.id);
        EXPECT_FLOAT_EQ(p.x, fx + n.x);
        EXPECT_FLOAT_EQ(p.y, n.y);
    }
}

} // namespace
} // namespace com::velk::testing::level1
