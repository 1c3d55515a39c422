#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementTreasure.h"
#include "app/scenes/game/level6/minigames/MiniGameCodeLock10.h"
#include "app/scenes/game/level6/minigames/MiniGameElock12.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementTreasure;
using quillmoor::managers::SettingsManager;

// Centres of the chest's lock circles, lock k at index k - 1; a tap there hits that lock only.
constexpr int LOCK_AT[13][2] = {{-80, 426}, {-53, 462}, {-23, 426}, {31, 432}, {62, 460}, {87, 429}, {-124, 375},
                                {-123, 415}, {124, 423}, {124, 380}, {5, 491},  {7, 385},  {72, 368}};
// On the chest, clear of every lock.
constexpr int BOX_X = 52;
constexpr int BOX_Y = 500;
constexpr int KEYS[13] = {C::INVENTORY_KEY_COCOS,   C::INVENTORY_KEY_ROCK,     C::INVENTORY_KEY_WHALE,
                          C::INVENTORY_KEY_BONE,    C::INVENTORY_KEY_OCTOPUS,  C::INVENTORY_KEY_SKELETON,
                          C::INVENTORY_KEY_MINE,    C::INVENTORY_KEY_BOAT,     C::INVENTORY_KEY_ANCHOR,
                          -1,                       -1,                        -1,
                          C::INVENTORY_KEY_SHIP};

class Treasure : public Level6Fixture {
protected:
    ElementTreasure* chest() { return element<ElementTreasure>(Kinds::KIND_TREASURE); }
    bool tapLock(int lock) { return tapElement(*chest(), LOCK_AT[lock - 1][0], LOCK_AT[lock - 1][1]); }
    static std::map<int, int> dugUp(bool allLocks = false) {
        std::map<int, int> slots{{C::STATE_TREASURE_SEARCHED, 1}};
        for (int k = 1; allLocks && k <= 13; ++k) {
            slots[C::STATE_LOCK_1 + k - 1] = 1;
        }
        return slots;
    }
};

// The cross takes only the shovel: then three digs raise the chest in 111 frames to one unit above
// its rest (as the digs are recorded), taps during them are refused, and the first dig is stored at
// once. Without the shovel, or with another item, the tap goes through silently.
TEST_F(Treasure, TheShovelDigsTheChestUpInThreeDigs) {
    openBeach(802);
    ElementTreasure* c = chest();
    ASSERT_NE(c, nullptr);
    for (int item : {-1, C::INVENTORY_LAMP}) {
        SCOPED_TRACE(item);
        select(item);
        const int clicks = plays("click");
        EXPECT_FALSE(tapElement(*c, 5, 527));
        EXPECT_EQ(plays("click"), clicks);
        EXPECT_FALSE(c->isSearched());
    }
    select(C::INVENTORY_SHOVEL);
    EXPECT_FALSE(tapElement(*c, 5, 400)) << "off the cross";
    const int digs = plays("dig_short");
    tapAt(*c, 5, 527);
    EXPECT_TRUE(c->isSearched());
    EXPECT_EQ(slot(C::STATE_TREASURE_SEARCHED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SHOVEL));
    EXPECT_FALSE(tapElement(*c, BOX_X, BOX_Y)) << "a tap during a dig";
    int frames = 0;
    while (c->isDigging() && frames < 200) {
        h.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 108, 4);
    EXPECT_EQ(c->getDigsCount(), 3);
    EXPECT_FLOAT_EQ(c->getOffset(), 1.0f);
    EXPECT_EQ(plays("dig_short"), digs + 3);
    h.frames(10);
    EXPECT_EQ(c->getDigsCount(), 3) << "no fourth dig";
    // Left during the digs, the chest comes back fully dug.
    auto reopened = rebuilt<ElementTreasure>(Kinds::KIND_TREASURE, 802);
    EXPECT_TRUE(reopened->isSearched());
    EXPECT_FLOAT_EQ(reopened->getOffset(), 0.0f);
    EXPECT_FALSE(reopened->isDigging());
}

// Each key lock opens only with its own key, which leaves the inventory; any other key clicks and
// shakes the lock and stays. The ship key fits lock 13, and on lock 10 it opens that lock's puzzle.
TEST_F(Treasure, KeyLocksTakeOnlyTheirOwnKeys) {
    ASSERT_TRUE(open(dugUp(), 802));
    for (int k = 1; k <= 13; ++k) {
        if (KEYS[k - 1] < 0) {
            continue;
        }
        SCOPED_TRACE("lock " + std::to_string(k));
        const int wrong = KEYS[k % 13] >= 0 ? KEYS[k % 13] : C::INVENTORY_KEY_COCOS;
        select(wrong);
        const int clicks = plays("click");
        EXPECT_TRUE(tapLock(k));
        EXPECT_EQ(plays("click"), clicks + 1);
        EXPECT_TRUE(chest()->getLock(k).isShaken());
        EXPECT_FALSE(chest()->getLock(k).unlocked);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(wrong));
        select(KEYS[k - 1]);
        const int unlocks = plays("snd_unlock");
        EXPECT_TRUE(tapLock(k));
        EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
        EXPECT_TRUE(chest()->getLock(k).unlocked);
        EXPECT_EQ(slot(C::STATE_LOCK_1 + k - 1), 1);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(KEYS[k - 1]));
    }
    EXPECT_TRUE(game->gameTimerEnabled) << "three puzzle locks are still shut";
    // A key held over a puzzle lock opens the puzzle and stays selected.
    select(C::INVENTORY_KEY_SHIP);
    EXPECT_TRUE(tapLock(10));
    h.frames(1);
    EXPECT_NE(dynamic_cast<l6::minigames::MiniGameCodeLock10*>(miniGame()), nullptr);
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_KEY_SHIP);
    EXPECT_FALSE(chest()->getLock(10).unlocked);
    game->getMiniGameManager()->closeGame();
    h.frames(2);
    EXPECT_TRUE(tapLock(12));
    h.frames(1);
    EXPECT_NE(dynamic_cast<l6::minigames::MiniGameElock12*>(miniGame()), nullptr);
}

// A solved puzzle or a skip reaches the chest on the first level frame after its slot is set; when
// the last lock opens the play timer stops.
TEST_F(Treasure, PuzzleLocksOpenOnTheFirstFrameAfterTheirSlot) {
    std::map<int, int> slots = dugUp(true);
    for (int k : {10, 11, 12}) {
        slots.erase(C::STATE_LOCK_1 + k - 1);
    }
    ASSERT_TRUE(open(slots, 802));
    EXPECT_TRUE(game->gameTimerEnabled);
    for (int k : {10, 11, 12}) {
        SCOPED_TRACE(k);
        const int unlocks = plays("snd_unlock");
        game->setState(C::STATE_LOCK_1 + k - 1, 1);
        EXPECT_FALSE(chest()->getLock(k).unlocked);
        h.frames(1);
        EXPECT_TRUE(chest()->getLock(k).unlocked);
        EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
    }
    h.frames(1);
    EXPECT_FALSE(game->gameTimerEnabled);
}

// With locks shut the chest only shakes its lid; with all open the first tap swings the lid open,
// 25 frames later the level is completed once, and later taps go through. The closing story follows
// with the completion counted and a best time.
TEST_F(Treasure, TheOpenChestCompletesTheLevelOnce) {
    std::map<int, int> slots = dugUp(true);
    slots.erase(C::STATE_LOCK_5);
    ASSERT_TRUE(open(slots, 802));
    const int shakes = plays("door_shake");
    EXPECT_TRUE(tapElement(*chest(), BOX_X, BOX_Y));
    EXPECT_EQ(plays("door_shake"), shakes + 1);
    EXPECT_TRUE(chest()->getTop().isShaken());
    EXPECT_FALSE(chest()->isOpened());

    game->setState(C::STATE_LOCK_5, 1);
    // Reopened from its slots: all locks open, so the timer stops at once and the lid waits.
    game->gameTimerEnabled = true;
    auto reopened = rebuilt<ElementTreasure>(Kinds::KIND_TREASURE, 802);
    EXPECT_TRUE(reopened->allLocksRemoved());
    EXPECT_FALSE(game->gameTimerEnabled);
    EXPECT_FALSE(reopened->isOpened());
    reopened.reset();

    h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_TRUE(h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    ASSERT_TRUE(open({}, 802));
    EXPECT_FALSE(game->gameTimerEnabled);
    const int opens = plays("door_open");
    tapAt(*chest(), BOX_X, BOX_Y);
    EXPECT_TRUE(chest()->isOpened());
    EXPECT_EQ(plays("door_open"), opens + 1);
    EXPECT_FALSE(tapElement(*chest(), BOX_X, BOX_Y)) << "the lid opens once";
    h.frames(25);
    EXPECT_NEAR(chest()->getTopRotation(), 100.0f, 0.01f);
    EXPECT_GT(settings().getBestTime(6), 0);
    ASSERT_TRUE(h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_INTRO_END, 200));
    EXPECT_EQ(settings().getState(6, SettingsManager::STATE_COMPLETE_TIMES), 1);
}

} // namespace
} // namespace com::velk::testing::level6
