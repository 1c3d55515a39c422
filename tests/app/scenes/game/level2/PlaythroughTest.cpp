#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../LevelCourses.h"
#include "Level2Fixture.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/elements/ElementAerostat.h"
#include "app/scenes/game/level2/elements/ElementCage.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace com::velk::testing::level2 {
namespace {

using core::misc::Vector2;
using quillmoor::GameManager;
using quillmoor::scenes::game::common::HelpItem;

constexpr int LEVEL = 2;
constexpr int STEPS = 42;
// One video to show each step, and the puzzles' skips: 2 for the balance, the chests and the
// elephant, 1 for the ball, the ticket machine and the keypad.
constexpr int VIDEOS = STEPS + 11;

Game* openLevel2(GameHarness& h) { return playthrough::openLevel(h, LEVEL); }

l2::Level2* level2(Game* game) { return dynamic_cast<l2::Level2*>(game->getLevel()); }

template <typename T>
T* elementOf(Game* game, int kind) {
    return dynamic_cast<T*>(level2(game)->elementsList->findElement(kind));
}

// Opens the step's close-up with a tap on its target, nothing selected.
bool openCloseUp(HelpPlaythrough& p, GameHarness& h, const HelpItem& step, const std::string& what) {
    p.waitForStillTarget(step);
    if (!p.showOnScreen(p.targetOf(step)) || !p.deselectItem()) {
        return false;
    }
    const Vector2 at = p.screenPoint(p.targetOf(step));
    h.tap(at.x, at.y);
    h.frames(5);
    return p.game()->getMiniGameManager()->getActiveGame() != nullptr || p.fail(what);
}

// The circus's steps that one plain tap on the named point does not do.
void addLevel2Actions(HelpPlaythrough& play, GameHarness& h) {
    // The ticket machine's close-up stays open after its skip: the back key closes it, and the
    // machine has dropped its key in the panorama.
    play.setStepAction(33, [&h](HelpPlaythrough& p, const HelpItem& step) {
        if (!openCloseUp(p, h, step, "the machine's wheel did not open its close-up") || !p.pressHelp()) {
            return false;
        }
        if (!p.waitUntil([&] { return p.isDone(step); }, 60)) {
            return p.fail("one skip did not count the machine as done");
        }
        h.back();
        h.frames(2);
        return p.game()->getMiniGameManager()->getActiveGame() == nullptr ||
               p.fail("the back key did not close the ticket close-up");
    });
}

// The cage has no help steps for its keyed locks: every key goes into its lock, then the handle.
bool finishCage(GameHarness& h, HelpPlaythrough& play, std::string& why) {
    Game* game = play.game();
    auto* cage = elementOf<CageElement>(game, K::KIND_CAGE);
    auto tapCage = [&](Vector2 local) {
        const Vector2 levelPoint{static_cast<float>(cage->getX()) + local.x, local.y};
        if (!play.showOnScreen(levelPoint)) {
            return false;
        }
        const Vector2 p = play.screenPoint(levelPoint);
        h.tap(p.x, p.y);
        h.frames(play.framesAfterTap);
        return true;
    };
    for (const KeyedLock& lock : LOCK_CASES) {
        if (cage->getLock(lock.lock).unlocked) {
            continue;
        }
        if (!play.selectItem(lock.key) || !tapCage({lock.x, lock.y})) {
            why = "lock " + std::to_string(lock.lock) + ": " + play.lastError();
            return false;
        }
        if (!cage->getLock(lock.lock).unlocked) {
            why = "lock " + std::to_string(lock.lock) + " stayed shut";
            return false;
        }
    }
    if (!cage->allLocksRemoved()) {
        why = "some lock is still on the cage";
        return false;
    }
    if (!play.deselectItem() || !tapCage({-87.0f, 390.0f})) {
        why = "the handle: " + play.lastError();
        return false;
    }
    if (!play.waitUntil([&] { return cage->isOpened(); }, 120)) {
        why = "the door did not open after the handle";
        return false;
    }
    return true;
}

void expectLevelCompleted(GameHarness& h) {
    const std::string why = playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(Level2Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelpAndTheCage) {
    GameHarness h;
    Game* game = openLevel2(h);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play(h);
    addLevel2Actions(play, h);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS);
    EXPECT_EQ(result.videosWatched, VIDEOS);
    EXPECT_FALSE(game->help->isAvailable) << "no step is left, so the help button hides";
    std::string why;
    ASSERT_TRUE(finishCage(h, play, why)) << why;
    expectLevelCompleted(h);
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level2Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    const playthrough::Course course{LEVEL, addLevel2Actions, finishCage};
    for (const auto& [name, store] : playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        GameHarness h;
        playthrough::restoreStore(h, store);
        EXPECT_EQ(playthrough::playToTheEnd(h, course), "");
    }
}

TEST(Level2Playthrough, SavedHalfwayAndRestartedItGoesOnToTheEnd) {
    // Up to the stone taken from the balloon board, with the three bags on the balloon.
    constexpr int HALF = 21;
    playthrough::Store store;
    {
        GameHarness first;
        Game* game = openLevel2(first);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play(first);
        addLevel2Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        ASSERT_EQ(game->getState(C::STATE_BALLOONS_STONE_TAKEN), 1);
        first.stop();
        store = first.host.prefs.stored();
    }

    GameHarness second;
    playthrough::restoreStore(second, store);
    Game* game = openLevel2(second);
    ASSERT_NE(game, nullptr);
    // What was done stays done: the balloon hangs low, the sign is gone, the keys and the stone are held.
    auto* aerostat = elementOf<l2::elements::ElementAerostat>(game, K::KIND_AEROSTAT);
    EXPECT_FLOAT_EQ(aerostat->getBalloonY(), l2::elements::ElementAerostat::LOW_Y);
    EXPECT_TRUE(elementOf<CageElement>(game, K::KIND_CAGE)->isSignRemoved());
    for (int item : {C::INVENTORY_KEY_BALANCE, C::INVENTORY_KEY_BOX2, C::INVENTORY_KEY_GUN, C::INVENTORY_KEY_AEROSTAT,
                     C::INVENTORY_STONE}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << "item " << item;
    }
    HelpPlaythrough play(second);
    addLevel2Actions(play, second);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS - HALF);
    std::string why;
    ASSERT_TRUE(finishCage(second, play, why)) << why;
    expectLevelCompleted(second);
}

// The code read on the first tree opens the keypad: typed on its keys, no video is needed for the last
// step.
TEST(Level2Playthrough, TheTreesCodeTypedOnTheKeypadOpensLockTwelve) {
    GameHarness h;
    Game* game = openLevel2(h);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play(h);
    addLevel2Actions(play, h);
    play.setStepAction(STEPS, [&h](HelpPlaythrough& p, const HelpItem& step) {
        if (!openCloseUp(p, h, step, "lock 12 did not open the keypad")) {
            return false;
        }
        const int cx = GameManager::GAME_WIDTH / 2;
        for (const char* digit = l2::Level2Constants::TREE_CODE; *digit != '\0'; ++digit) {
            const int k = *digit - '1';
            h.tap(static_cast<float>(cx - 94 + 94 * (k % 3)), static_cast<float>(252 + 94 * (k / 3)));
        }
        return p.waitUntil([&] { return p.isDone(step) && p.game()->getMiniGameManager()->getActiveGame() == nullptr; },
                           120) ||
               p.fail("the tree's code did not open the keypad lock");
    });
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS);
    // Step 42's own video shows it; its skip is never paid.
    EXPECT_EQ(result.videosWatched, VIDEOS - 1);
    EXPECT_EQ(game->getState(C::HELP_ELOCK_12), 0);
    std::string why;
    ASSERT_TRUE(finishCage(h, play, why)) << why;
    expectLevelCompleted(h);
}

} // namespace
} // namespace com::velk::testing::level2

com::velk::testing::playthrough::Course com::velk::testing::courses::level2() {
    return {level2::LEVEL, level2::addLevel2Actions, level2::finishCage};
}
