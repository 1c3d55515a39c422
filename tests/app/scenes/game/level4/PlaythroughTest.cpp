#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "../LevelCourses.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/elements/ElementCave.h"
#include "app/scenes/game/level4/elements/ElementMammoth.h"
#include "app/scenes/game/level4/elements/ElementRex.h"
#include "app/scenes/game/level4/minigames/ModelRunner.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l4 = com::velk::quillmoor::scenes::game::level4;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::HelpItem;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l4::Level4Constants;
using E = l4::Level4Elements;
using l4::elements::ElementCave;

constexpr int LEVEL = 4;
constexpr int STEPS = 41;

// Level 4 as the player reaches it: the game launched on the harness's store and the game scene opened.
Game* openLevel4(GameHarness& h) { return com::velk::testing::playthrough::openLevel(h, LEVEL); }

l4::Level4* level4(Game* game) { return dynamic_cast<l4::Level4*>(game->getLevel()); }

template <typename T>
T* elementOf(Game* game, int kind) {
    return dynamic_cast<T*>(level4(game)->elementsList->findElement(kind));
}

// A finger pressed at the start, moved in short steps and lifted at the end, all in screen units.
void dragThrough(GameHarness& h, Vector2 from, Vector2 to, int steps) {
    h.press(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        h.moveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    h.release(to.x, to.y);
}

// The step's target on screen, with the step's own item (or none) selected.
bool ready(HelpPlaythrough& p, const HelpItem& step, int item) {
    p.waitForStillTarget(step);
    if (!p.showOnScreen(p.targetOf(step))) {
        return false;
    }
    return item >= 0 ? p.selectItem(item) : p.deselectItem();
}

// The valley's steps that one plain tap on the target does not do.
void addLevel4Actions(HelpPlaythrough& play, GameHarness& h) {
    // The razor shaves the foam it is drawn over: one stroke through every blob.
    play.setStepAction(16, [&h](HelpPlaythrough& p, const HelpItem& step) {
        auto* mammoth = elementOf<l4::elements::ElementMammoth>(p.game(), E::KIND_MAMMOTH);
        const auto& blobs = l4::elements::ElementMammoth::FOAM_POSITION;
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            p.waitForStillTarget(step);
            if (!p.placeAt(p.targetOf(step), static_cast<float>(GameManager::GAME_WIDTH) / 2.0f) ||
                !p.selectItem(C::INVENTORY_RAZOR)) {
                return false;
            }
            auto onScreen = [&](const Vector2& blob) {
                return p.screenPoint({static_cast<float>(mammoth->getX()) + blob.x, blob.y});
            };
            h.press(onScreen(blobs.front()).x, onScreen(blobs.front()).y);
            for (const Vector2& blob : blobs) {
                h.moveTo(onScreen(blob).x, onScreen(blob).y);
            }
            h.release(onScreen(blobs.back()).x, onScreen(blobs.back()).y);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the razor left " + std::to_string(mammoth->foamLeft()) + " blobs of foam");
    });
    // The rex holds its baby within reach only part of the time: tap it while it is held out.
    play.setStepAction(22, [&h](HelpPlaythrough& p, const HelpItem& step) {
        auto* rex = elementOf<l4::elements::ElementRex>(p.game(), E::KIND_REX);
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            if (!ready(p, step, -1)) {
                return false;
            }
            // Well inside the stretch in which it is held out, so that the tap's frames stay in it.
            const bool heldOut = p.waitUntil(
                [&] { return rex->getKidPosition().x < l4::elements::ElementRex::KID_REACH_X - 20.0f; }, 1500);
            if (!heldOut) {
                return p.fail("the rex never held its baby out");
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.tap(at.x, at.y);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the rex's baby was not taken while held out");
    });
    // The egg's baby is taken with the hand; the step pictures the baby that the nest step then uses.
    play.setStepAction(25, [](HelpPlaythrough& p, const HelpItem& step) {
        return p.tapUntilDone(step, -1, "the pterodactyl's baby was not taken");
    });
    play.setStepAction(26, [](HelpPlaythrough& p, const HelpItem& step) {
        return p.tapUntilDone(step, C::INVENTORY_KID3, "the third baby did not go into the nest");
    });
    // The runner: pulled out of its bush, then, once it runs past the wheel's side, carried onto it
    // from outside the wheel's circle (a press inside it turns the wheel).
    play.setStepAction(28, [&h](HelpPlaythrough& p, const HelpItem& step) {
        l4::Level4* level = level4(p.game());
        auto& runner = *level->modelRunner;
        if (!runner.runnerSearched) {
            if (!ready(p, step, -1)) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            dragThrough(h, at, {at.x, at.y - 160.0f}, 8);
            if (!p.waitUntil([&] { return runner.runnerSearched; }, p.framesAfterTap)) {
                return p.fail("the runner did not come out of its bush");
            }
        }
        const auto& wheelAt = step.extraItems.front();
        const Vector2 wheel = p.help()->getElementPosition(wheelAt.elementId, wheelAt.positionId);
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            if (!p.deselectItem() || !p.placeAt(wheel, 200.0f)) {
                return false;
            }
            // It runs left: wait until its head is on screen, clear of the wheel's circle.
            const bool near = p.waitUntil(
                [&] {
                    const Vector2 head = p.screenPoint(p.targetOf(step));
                    const float fromWheel = head.x - p.screenPoint(wheel).x;
                    return !runner.runnerDragged && fromWheel > 260.0f && fromWheel < 400.0f;
                },
                2 * 6640 / 5);
            if (!near) {
                return p.fail("the runner never ran past the wheel");
            }
            const Vector2 head = p.screenPoint(p.targetOf(step));
            dragThrough(h, head, p.screenPoint(wheel), 10);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the runner was not set into the wheel");
    });
    // The radish comes out only when pulled up far enough.
    play.setStepAction(30, [&h](HelpPlaythrough& p, const HelpItem& step) {
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            if (!ready(p, step, -1)) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            dragThrough(h, at, {at.x, at.y - 150.0f}, 8);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the radish was not pulled out");
    });
}

// The door has no help steps: every key still held goes into its lock, then three taps slide the door.
bool finishCave(GameHarness& h, HelpPlaythrough& play, std::string& why) {
    Game* game = play.game();
    auto* cave = elementOf<ElementCave>(game, E::KIND_CAVE);
    auto tapCave = [&](Vector2 local) {
        const Vector2 levelPoint{static_cast<float>(cave->getX()) + local.x, local.y};
        if (!play.showOnScreen(levelPoint)) {
            return false;
        }
        const Vector2 p = play.screenPoint(levelPoint);
        h.tap(p.x, p.y);
        h.frames(play.framesAfterTap);
        return true;
    };
    for (int n = 1; n <= ElementCave::KEY_LOCKS; ++n) {
        if (cave->getLock(n).unlocked) {
            continue;
        }
        const int key = C::INVENTORY_KEY_EGG + n - 1;
        if (!play.selectItem(key) || !tapCave(ElementCave::KEY_LOCK_PLACES[static_cast<std::size_t>(n - 1)].centre)) {
            why = "lock " + std::to_string(n) + ": " + play.lastError();
            return false;
        }
        if (!cave->getLock(n).unlocked) {
            why = "lock " + std::to_string(n) + " stayed shut";
            return false;
        }
    }
    if (!cave->allLocksRemoved()) {
        why = "some lock is still on the door";
        return false;
    }
    for (int tap = 0; tap < 3 && !cave->isOpened(); ++tap) {
        if (!tapCave({static_cast<float>(cave->getDoorX() + 3), 468.0f})) {
            why = "door tap " + std::to_string(tap + 1) + ": " + play.lastError();
            return false;
        }
    }
    if (!cave->isOpened()) {
        why = "the door is not open after three taps (at " + std::to_string(cave->getDoorX()) + ")";
        return false;
    }
    return true;
}

com::velk::testing::playthrough::Course course() {
    return {LEVEL, addLevel4Actions, finishCave};
}

void expectLevelCompleted(GameHarness& h) {
    const std::string why = com::velk::testing::playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(Level4Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelpAndTheLocks) {
    GameHarness h;
    HelpPlaythrough::Result result;
    ASSERT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course(), &result), "");
    EXPECT_EQ(result.stepsDone, STEPS);
    // Every puzzle skipped: 2 + 1 + 2 + 1 paid skips.
    EXPECT_EQ(result.videosWatched, STEPS + 6);
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level4Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    for (const auto& [name, store] : com::velk::testing::playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        GameHarness h;
        com::velk::testing::playthrough::restoreStore(h, store);
        EXPECT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course()), "");
    }
}

TEST(Level4Playthrough, SavedHalfwayAndRestartedItGoesOnToTheEnd) {
    // Up to the first baby taken from the long-necked dinosaur, still held.
    constexpr int HALF = 20;
    com::velk::testing::playthrough::Store store;
    {
        GameHarness first;
        Game* game = openLevel4(first);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play(first);
        addLevel4Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        ASSERT_EQ(game->getState(C::STATE_KID1_TAKEN), 1);
        first.stop();
        store = first.host.prefs.stored();
    }

    // A new game over what reached the store.
    GameHarness second;
    com::velk::testing::playthrough::restoreStore(second, store);
    Game* game = openLevel4(second);
    ASSERT_NE(game, nullptr);
    // What was done stays done: the keys and the baby fetched so far are still held.
    for (int item : {C::INVENTORY_KEY_BOXCAVE, C::INVENTORY_KEY_DIONEAE, C::INVENTORY_KEY_VOLCANO,
                     C::INVENTORY_KEY_PIC, C::INVENTORY_KEY_MAMMOTH, C::INVENTORY_KEY_EGG, C::INVENTORY_KID1}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << "item " << item;
    }
    HelpPlaythrough play(second);
    addLevel4Actions(play, second);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS - HALF);
    std::string why;
    ASSERT_TRUE(finishCave(second, play, why)) << why;
    expectLevelCompleted(second);
}

} // namespace

com::velk::testing::playthrough::Course com::velk::testing::courses::level4() {
    return course();
}
