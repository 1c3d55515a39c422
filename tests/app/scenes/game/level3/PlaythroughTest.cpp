/*
 * Wins level 3 by following its help steps and then unlocking and raising the door, starting from
 * a fresh save, from broken saves and from a save made part way. Every run needs the drag lane set
 * and the two special step actions registered before play() is called. The door comes last,
 * because finishDoor selects keys that must already be in the inventory. Preparation and door
 * routine are also bundled as a Course, used by the broken-save test and handed out by level3().
 */
#include <gtest/gtest.h>

#include <string>

#include "../LevelCourses.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Elements.h"
#include "app/scenes/game/level3/Level3Help.h"
#include "app/scenes/game/level3/elements/ElementDoor.h"
#include "app/scenes/game/level3/elements/ElementStone.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l3 = com::velk::quillmoor::scenes::game::level3;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::HelpItem;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l3::Level3Constants;
using E = l3::Level3Elements;

constexpr int LEVEL = 3;
constexpr int STEPS = l3::Level3Help::STEPS_COUNT;
// Paid skips: planets, maze, chess, abacus and the code lock once; the book, both table boxes and
// box 1 twice.
constexpr int SKIPS = 13;
// Below the inventory row and above the planets and the maze, out of reach of the rope.
constexpr float DRAG_LANE = 118.0f;

// Gives null when the current level is not level 3, when no element has this kind, or when the
// element is of another type, so callers check the result before use.
template <typename T>
T* elementOf(Game* game, int kind) {
    auto* level = dynamic_cast<l3::Level3*>(game->getLevel());
    return level != nullptr ? dynamic_cast<T*>(level->elementsList->findElement(kind)) : nullptr;
}

HelpPlaythrough makePlay(GameHarness& h) {
    HelpPlaythrough play(h);
    play.dragY = DRAG_LANE;
    return play;
}

// The level's steps that one plain tap on the target does not do.
void addLevel3Actions(HelpPlaythrough& play, GameHarness& h) {
    // The stone rolls away from the finger: tapped on its left until it lands on the button.
    play.setStepAction(26, [&h](HelpPlaythrough& p, const HelpItem& step) {
        // Each pass reads the target afresh, because the last roll moved the stone; a step that is
        // already done skips the loop.
        for (int roll = 0; roll < 30 && !p.isDone(step); ++roll) {
            p.waitForStillTarget(step);
            if (!p.showOnScreen(p.targetOf(step)) || !p.deselectItem()) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.tap(at.x - 60.0f, at.y);
            // The result is ignored on purpose: running out of frames only means that another roll
            // is needed.
            p.waitUntil([&] { return p.isDone(step); }, 70);
        }
        return p.isDone(step) || p.fail("the stone never reached the button");
    });
    // The rope is pulled down past 120 units.
    play.setStepAction(28, [&h](HelpPlaythrough& p, const HelpItem& step) {
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            if (!p.showOnScreen(p.targetOf(step)) || !p.deselectItem()) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.press(at.x, at.y);
            // Eight moves of 20 units: the sixth reaches 120, the seventh passes it at 140, and
            // the release comes at 160, where the last move ended.
            for (int i = 1; i <= 8; ++i) {
                h.moveTo(at.x, at.y + 20.0f * static_cast<float>(i));
            }
            h.release(at.x, at.y + 160.0f);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the rope let no paper go");
    });
}

// The door has no help steps: each key goes into its lock, then a tap raises the door.
bool finishDoor(GameHarness& h, HelpPlaythrough& play, std::string& why) {
    auto* door = elementOf<l3::elements::ElementDoor>(play.game(), E::KIND_DOOR);
    if (door == nullptr) {
        why = "no door";
        return false;
    }
    // The screen point is worked out after the level point has been brought into view. The frames
    // run before returning let callers check the effect of the tap straight away.
    auto tapAt = [&](Vector2 levelPoint) {
        if (!play.showOnScreen(levelPoint)) {
            return false;
        }
        const Vector2 p = play.screenPoint(levelPoint);
        h.tap(p.x, p.y);
        h.frames(play.framesAfterTap);
        return true;
    };
    // Locks are numbered from 1, so the last one is LOCKS_COUNT itself.
    for (int n = 1; n <= l3::elements::ElementDoor::LOCKS_COUNT; ++n) {
        const int key = l3::elements::ElementDoor::lockKey(n);
        // Locks already open need no key, and a negative key means there is none to select;
        // allLocksRemoved() below still judges the door as a whole.
        if (door->getLock(n).unlocked || key < 0) {
            continue;
        }
        if (!play.selectItem(key) || !tapAt(door->lockPoint(n))) {
            why = "lock " + std::to_string(n) + ": " + play.lastError();
            return false;
        }
        // A tap that was delivered does not prove that the key fitted, so the lock itself is
        // asked.
        if (!door->getLock(n).unlocked) {
            why = "lock " + std::to_string(n) + " stayed shut";
            return false;
        }
    }
    if (!door->allLocksRemoved()) {
        why = "some lock is still on the door";
        return false;
    }
    // The gears and blockers of the last group finish before the door is tapped.
    h.frames(60);
    // The key used last is let go first, so that the door gets a plain tap.
    if (!play.deselectItem() || !tapAt({static_cast<float>(door->getX() + 2), 392.0f})) {
        why = "door tap: " + play.lastError();
        return false;
    }
    if (!door->isOpened()) {
        why = "the door did not rise";
        return false;
    }
    return true;
}

// levelCompleted() answers with the reason for a failure, and an empty text means success.
void expectLevelCompleted(GameHarness& h) {
    const std::string why = com::velk::testing::playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(Level3Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelpAndTheLocks) {
    GameHarness h;
    Game* game = com::velk::testing::playthrough::openLevel(h, LEVEL);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play = makePlay(h);
    // The actions keep a reference to h, so the harness must outlive play; declared earlier, it is
    // destroyed later.
    addLevel3Actions(play, h);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS);
    // One video for each step and one for each paid skip: five puzzles once and four twice make 5
    // + 4 * 2 = 13 skips.
    EXPECT_EQ(result.videosWatched, STEPS + SKIPS);
    EXPECT_FALSE(game->help->isAvailable);
    std::string why;
    ASSERT_TRUE(finishDoor(h, play, why)) << why;
    expectLevelCompleted(h);
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level3Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    const com::velk::testing::playthrough::Course course{LEVEL, [](HelpPlaythrough& play, GameHarness& h) {
                play.dragY = DRAG_LANE;
                addLevel3Actions(play, h);
            }, finishDoor};
    for (const auto& [name, store] : com::velk::testing::playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        // A new harness for each store keeps one broken save from affecting the next.
        GameHarness h;
        com::velk::testing::playthrough::restoreStore(h, store);
        EXPECT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course), "");
    }
}

TEST(Level3Playthrough, SavedAfterTheLeverAndRestartedItGoesOnToTheEnd) {
    // Up to the lever: the stone has dropped but not rolled.
    constexpr int HALF = 25;
    // Declared outside the block because it is all that passes from the first game to the second.
    com::velk::testing::playthrough::Store store;
    {
        GameHarness first;
        Game* game = com::velk::testing::playthrough::openLevel(first, LEVEL);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play = makePlay(first);
        addLevel3Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        // Pins down the point of the save: the stone is out, but its rolling is left to the second
        // game.
        ASSERT_EQ(game->getState(C::STATE_STONE_SEARCHED), 1);
        ASSERT_EQ(game->getState(C::STATE_STONE_COMPLETED), 0);
        // The game is stopped before its store is copied, as it would be when a player leaves.
        first.stop();
        store = first.host.prefs.stored();
    }

    GameHarness second;
    // The store has to be in place before the level opens, since the level is built from it.
    com::velk::testing::playthrough::restoreStore(second, store);
    Game* game = com::velk::testing::playthrough::openLevel(second, LEVEL);
    ASSERT_NE(game, nullptr);
    for (int item : {C::INVENTORY_KEY_PLANETS, C::INVENTORY_KEY_TORCH, C::INVENTORY_KEY_MAZE, C::INVENTORY_KEY_CHESS,
                     C::INVENTORY_KEY_BOOK, C::INVENTORY_KEY_TABLE_BOX, C::INVENTORY_KEY_MUMMY,
                     C::INVENTORY_KEY_BRICK}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << "item " << item;
    }
    auto* stone = elementOf<l3::elements::ElementStone>(game, E::KIND_STONE);
    ASSERT_NE(stone, nullptr);
    EXPECT_TRUE(stone->isStoneSearched());
    EXPECT_EQ(stone->getX(), game->getState(C::STATE_STONE_X)) << "landed where it was stored";
    HelpPlaythrough play = makePlay(second);
    addLevel3Actions(play, second);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    // Only steps done in this run count, so STEPS - 25 shows that none of the first half was asked
    // for again.
    EXPECT_EQ(result.stepsDone, STEPS - HALF);
    std::string why;
    ASSERT_TRUE(finishDoor(second, play, why)) << why;
    expectLevelCompleted(second);
}

} // namespace

com::velk::testing::playthrough::Course com::velk::testing::courses::level3() {
    // The same level, preparation and ending as in the broken-save test, for use by tests
    // elsewhere.
    return {LEVEL,
            [](HelpPlaythrough& play, GameHarness& h) {
                play.dragY = DRAG_LANE;
                addLevel3Actions(play, h);
            },
            finishDoor};
}
