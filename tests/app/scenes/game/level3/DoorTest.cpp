#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level3/elements/ElementDoor.h"
#include "app/scenes/game/level3/minigames/MiniGameCodeLock11.h"

namespace com::velk::testing::level3 {
namespace {

using Door = l3::elements::ElementDoor;

// Centres of the lock circles, in the door's own coordinates.
const std::map<int, std::pair<int, int>> LOCK_AT = {
    {1, {-210, 343}}, {2, {-163, 365}}, {3, {-122, 341}}, {4, {-210, 522}}, {5, {-168, 533}}, {6, {-119, 512}},
    {7, {129, 356}},  {8, {180, 373}},  {9, {219, 325}},  {10, {129, 527}}, {11, {172, 538}}, {12, {220, 528}},
};
constexpr int DOOR_X = 550;

int lockSlot(int n) {
    return C::STATE_LOCK_1 + n - 1;
}
// The key that opens lock n (lock 11 has none).
int keyOf(int n) {
    return n == 12 ? C::INVENTORY_KEY_BRICK : n - 1;
}
std::map<int, int> openLocks(const std::vector<int>& locks) {
    std::map<int, int> slots;
    for (int n : locks) {
        slots[lockSlot(n)] = 1;
    }
    return slots;
}
std::vector<int> allLocksBut(int except) {
    std::vector<int> locks;
    for (int n = 1; n <= Door::LOCKS_COUNT; ++n) {
        if (n != except) {
            locks.push_back(n);
        }
    }
    return locks;
}

class DoorTest : public Level3Fixture {
protected:
    bool openDoor(const std::map<int, int>& slots) {
        if (!open(slots, DOOR_X)) {
            return false;
        }
        door = element<Door>(K::KIND_DOOR);
        return door != nullptr;
    }
    bool tapLock(int n) {
        const auto [lx, ly] = LOCK_AT.at(n);
        return tapElement(*door, lx, ly);
    }
    bool tapDoor() { return tapElement(*door, 2, 392); }

    Door* door = nullptr;
};

// Each key opens its own lock only: the wrong key or none shakes that lock, changes nothing and keeps
// the selection; the right one unlocks it, leaves the inventory and is stored.
TEST_F(DoorTest, EachKeyOpensItsOwnLockAndOnlyShakesTheOthers) {
    ASSERT_TRUE(openDoor({}));
    for (int n = 1; n <= Door::LOCKS_COUNT; ++n) {
        if (n == Door::CODE_LOCK) {
            continue;
        }
        SCOPED_TRACE("lock " + std::to_string(n));
        const int wrongKey = n == 1 ? keyOf(2) : keyOf(1);
        for (int item : {wrongKey, -1}) {
            select(item);
            const int clicks = plays("snd_click");
            ASSERT_TRUE(tapLock(n));
            EXPECT_EQ(plays("snd_click"), clicks + 1);
            EXPECT_FALSE(door->getLock(n).unlocked);
            EXPECT_TRUE(door->getLock(n).isShaken());
            EXPECT_EQ(game->inventory->activeItem, item);
            EXPECT_EQ(slot(lockSlot(n)), 0);
        }
        select(keyOf(n));
        const int unlocks = plays("snd_unlock");
        ASSERT_TRUE(tapLock(n));
        EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
        EXPECT_TRUE(door->getLock(n).unlocked);
        EXPECT_EQ(slot(lockSlot(n)), 1);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(keyOf(n)));
        EXPECT_EQ(game->inventory->activeItem, -1);
        // An open lock passes the tap on (no door circle reaches the locks).
        EXPECT_FALSE(tapLock(n));
        EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
    }
}

// Lock 11 opens the code lock whatever is selected, without the puzzle music; 5-3-8 solves it, and the
// door opens the lock in the first scene frame after the code lock has closed.
TEST_F(DoorTest, CodeLockOpensWithAnyItemAndItsCodeOpensLockEleven) {
    ASSERT_TRUE(openDoor({}));
    select(C::INVENTORY_KEY_BRICK);
    const int musicIns = plays("snd_music_in");
    ASSERT_TRUE(tapLock(11));
    ASSERT_TRUE(miniGameOpen());
    auto* lock = dynamic_cast<l3::minigames::MiniGameCodeLock11*>(miniGame());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->helpSettingsId, C::HELP_CODE_LOCK_11);
    EXPECT_EQ(plays("snd_music_in"), musicIns);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BRICK)) << "no key is used on it";

    // One digit per 80 units, dragging up counts down: 0 - 5 = 5, 0 + 3 = 3, 0 - 2 = 8.
    auto drag = [&](int disc, float fromY, float toY) {
        const float x = static_cast<float>(cx() - 150 + 103 * disc + 51);
        h.press(x, fromY);
        h.moveTo(x, (fromY + toY) / 2.0f);
        h.moveTo(x, toY);
        h.release(x, toY);
    };
    drag(0, 420.0f, 20.0f);
    drag(1, 260.0f, 500.0f);
    drag(2, 420.0f, 260.0f);
    EXPECT_EQ(*lock->getCode(), (std::vector<int>{5, 3, 8}));
    EXPECT_TRUE(lock->isGameCompleted());
    EXPECT_EQ(slot(C::STATE_LOCK_11), 1);

    int frames = 0;
    while (miniGameOpen() && frames < 80) {
        EXPECT_FALSE(door->getLock(11).unlocked) << "the scene is not updated under a mini-game";
        h.frames(1);
        ++frames;
    }
    ASSERT_FALSE(miniGameOpen());
    h.frames(1);
    EXPECT_TRUE(door->getLock(11).unlocked);
}

// The third lock of a group turns its gear and slides its blocker out over 50 frames; a group opened on
// an earlier visit is shown open at once, and the other groups stay shut.
TEST_F(DoorTest, ThirdLockOfAGroupRunsItsGearAndBlockerAndAReloadShowsItOpen) {
    struct Case {
        int group;
        std::vector<int> before;
        int last;
    };
    const std::vector<Case> cases = {{0, {1, 2}, 3}, {1, {4, 6}, 5}, {2, {8, 9}, 7}, {3, {10, 12}, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        std::map<int, int> slots = openLocks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (auto& [s, v] : slots) {
            v = 0;
        }
        for (int n : c.before) {
            slots[lockSlot(n)] = 1;
        }
        ASSERT_TRUE(openDoor(slots));
        EXPECT_EQ(door->getGearTime(c.group), 0);
        if (c.last == Door::CODE_LOCK) {
            game->setState(C::STATE_LOCK_11, 1);
        } else {
            select(keyOf(c.last));
            ASSERT_TRUE(tapLock(c.last));
        }
        h.frames(1);
        const int started = door->getGearTime(c.group);
        EXPECT_GE(started, Door::GEAR_TIME - 1);
        h.frames(started);
        EXPECT_EQ(door->getGearTime(c.group), 0);
        EXPECT_FLOAT_EQ(door->getGearRotation(c.group), 150.0f);
        EXPECT_EQ(door->getBlockerX(c.group), 100);
        EXPECT_FLOAT_EQ(door->getGearX(c.group), 30.0f);
        for (int g = 0; g < Door::GROUPS_COUNT; ++g) {
            if (g != c.group) {
                EXPECT_EQ(door->getBlockerX(g), 0) << "group " << g;
            }
        }
        auto rebuilt = this->rebuilt<Door>(K::KIND_DOOR, DOOR_X);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(rebuilt->getGearTime(c.group), 0);
        EXPECT_EQ(rebuilt->getBlockerX(c.group), Door::BLOCKER_GONE_X);
        EXPECT_FLOAT_EQ(rebuilt->getGearX(c.group), Door::GEAR_GONE_X);
        EXPECT_FLOAT_EQ(rebuilt->getGearRotation(c.group), 0.0f);
    }
}

// The play timer stops in the frame the twelfth lock opens, and at once on a level built with all
// twelve open.
TEST_F(DoorTest, TimerStopsWithTheTwelfthLock) {
    ASSERT_TRUE(openDoor(openLocks(allLocksBut(12))));
    h.frames(2);
    EXPECT_TRUE(game->gameTimerEnabled);
    select(C::INVENTORY_KEY_BRICK);
    ASSERT_TRUE(tapLock(12));
    h.frames(1);
    EXPECT_FALSE(game->gameTimerEnabled);

    game->gameTimerEnabled = true;
    auto rebuilt = this->rebuilt<Door>(K::KIND_DOOR, DOOR_X);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(game->gameTimerEnabled);
}

// Before every lock is open the door only rattles. After, one tap starts the opening: a shake on frame
// 5, rising 7 a frame from frame 11, and the level completes after frame 60. The opening door takes
// no more taps.
TEST_F(DoorTest, FinalTapRaisesTheDoorAndCompletesTheLevelOnce) {
    ASSERT_TRUE(openDoor(openLocks(allLocksBut(11))));
    ASSERT_TRUE(tapDoor());
    EXPECT_EQ(plays("snd_door_shake"), 1);
    EXPECT_FALSE(door->isOpened());
    EXPECT_TRUE(door->getDoorItem().isShaken());
    h.frames(25);
    game->setState(C::STATE_LOCK_11, 1);
    h.frames(45);

    ASSERT_TRUE(tapDoor());
    EXPECT_TRUE(door->isOpened());
    EXPECT_EQ(plays("snd_stone_door"), 1);
    EXPECT_EQ(plays("snd_rotate"), 2) << "one for the last group's gear, one for the door";
    EXPECT_FALSE(tapDoor()) << "the opening door takes no taps";
    h.frames(4);
    EXPECT_FALSE(door->getDoorItem().isShaken());
    h.frames(1);
    EXPECT_TRUE(door->getDoorItem().isShaken());
    h.frames(5);
    EXPECT_EQ(door->getDoorY(), 0);
    h.frames(1);
    EXPECT_EQ(door->getDoorY(), -7);
    EXPECT_EQ(game->getGameCompleteTime(), 0);
    h.frames(48);
    EXPECT_EQ(game->getGameCompleteTime(), 0);
    h.frames(1);
    EXPECT_EQ(door->getDoorY(), -350);
    EXPECT_GT(game->getGameCompleteTime(), 0);
    EXPECT_FLOAT_EQ(door->getDoorGearRotation(), 300.0f);
}

// The help's point on the door is the code lock's circle.
TEST_F(DoorTest, NamedPointIsTheCodeLock) {
    ASSERT_TRUE(openDoor({}));
    const auto p = door->getPosition("HIT_LOCK_11");
    EXPECT_FLOAT_EQ(p.x, DOOR_X + 172.0f);
    EXPECT_FLOAT_EQ(p.y, 538.0f);
    const auto other = door->getPosition("HIT_DOOR");
    EXPECT_FLOAT_EQ(other.x, DOOR_X);
    EXPECT_FLOAT_EQ(other.y, 0.0f);
}

} // namespace
} // namespace com::velk::testing::level3
