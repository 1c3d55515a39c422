#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../LevelCourses.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/elements/ElementOctopus.h"
#include "app/scenes/game/level6/elements/ElementShip.h"
#include "app/scenes/game/level6/elements/ElementTreasure.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l6 = com::velk::quillmoor::scenes::game::level6;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::GameManager;
using l6::minigames::ModelShip;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::HelpItem;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l6::Level6Constants;
using E = l6::Level6Elements;

constexpr int LEVEL = 6;
constexpr int STEPS = 33;
// Skulls, bottle, keypad, colour balls, lines, fish, window keypad, disc lock, mine and anchor.
constexpr int SKIPS = 10;

Game* openLevel6(GameHarness& h) { return com::velk::testing::playthrough::openLevel(h, LEVEL); }

template <typename T>
T* elementOf(Game* game, int kind) {
    return dynamic_cast<T*>(dynamic_cast<l6::Level6*>(game->getLevel())->elementsList->findElement(kind));
}

// Drags the barrel the step points at, one after the other, until the step is done: onto the deck
// above its zone (or the middle zone when it floats beside the ship's gap), or down into the sea.
bool moveBarrels(HelpPlaythrough& p, GameHarness& h, const HelpItem& step, bool ontoDeck) {
    auto* ship = elementOf<l6::elements::ElementShip>(p.game(), E::KIND_SHIP);
    for (int attempt = 0; attempt < 12 && !p.isDone(step); ++attempt) {
        p.waitForStillTarget(step);
        if (!p.deselectItem() || !p.placeAt(p.targetOf(step), static_cast<float>(GameManager::GAME_WIDTH) / 2.0f)) {
            return false;
        }
        const Vector2 barrel = p.targetOf(step);
        const float local = barrel.x - static_cast<float>(ship->getX());
        Vector2 to{local, 600.0f};
        if (ontoDeck) {
            const ModelShip::Zone* zone = &ModelShip::SHIP_BARREL_ZONES[1];
            for (const ModelShip::Zone& z : ModelShip::SHIP_BARREL_ZONES) {
                zone = static_cast<float>(z.minX) < local && local < static_cast<float>(z.maxX) ? &z : zone;
            }
            to = {std::clamp(local, static_cast<float>(zone->minX + 30), static_cast<float>(zone->maxX - 30)),
                  static_cast<float>(zone->deckY + ship->getShipYOffset() - 80)};
        } else {
            // The gap between the decks lets a barrel drop straight into the sea.
            to.x = 80.0f;
        }
        const Vector2 from = p.screenPoint(barrel);
        const Vector2 end = p.screenPoint({static_cast<float>(ship->getX()) + to.x, to.y});
        p.dragWithoutFling(from.x, from.y, end.x, end.y);
        p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        h.frames(30);
    }
    return p.isDone(step) || p.fail(ontoDeck ? "the barrels did not all get aboard" : "the deck was not emptied");
}

// The beach's steps that one plain tap on the target does not do.
void addLevel6Actions(HelpPlaythrough& play, GameHarness& h) {
    // The octopus key can be taken only while its leg is out of the sea: wait for it, then tap.
    play.setStepAction(14, [&h](HelpPlaythrough& p, const HelpItem& step) {
        auto* octopus = elementOf<l6::elements::ElementOctopus>(p.game(), E::KIND_OCTOPUS);
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            if (!p.deselectItem() || !p.showOnScreen(p.targetOf(step))) {
                return false;
            }
            // Well up, so that it is still raised when the tap arrives.
            if (!p.waitUntil([&] { return octopus->isKeyRaised() && octopus->getKeyPosition().y < -30.0f; }, 1500)) {
                return p.fail("the octopus never raised its key");
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.tap(at.x, at.y);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the octopus key was not taken from its raised leg");
    });
    play.setStepAction(30, [&h](HelpPlaythrough& p, const HelpItem& step) { return moveBarrels(p, h, step, true); });
    // With the ship sunk the key on its flag hangs in the inventory bar's band: it is tapped left of
    // the bar's boxes.
    play.setStepAction(31, [&h](HelpPlaythrough& p, const HelpItem& step) {
        for (int attempt = 0; attempt < 3 && !p.isDone(step); ++attempt) {
            p.waitForStillTarget(step);
            if (!p.deselectItem() || !p.placeAt(p.targetOf(step), 50.0f)) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.tap(at.x, at.y);
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the ship key was not taken");
    });
    play.setStepAction(32, [&h](HelpPlaythrough& p, const HelpItem& step) { return moveBarrels(p, h, step, false); });
}

// The chest has no help steps for its key locks: every key still held goes into its lock, then a
// tap opens the lid.
bool finishChest(GameHarness& h, HelpPlaythrough& play, std::string& why) {
    Game* game = play.game();
    auto* chest = elementOf<l6::elements::ElementTreasure>(game, E::KIND_TREASURE);
    auto tapChest = [&](const std::string& point) {
        const Vector2 levelPoint = chest->getPosition(point);
        if (!play.showOnScreen(levelPoint)) {
            return false;
        }
        const Vector2 p = play.screenPoint(levelPoint);
        h.tap(p.x, p.y);
        h.frames(play.framesAfterTap);
        return true;
    };
    for (int n = 1; n <= l6::elements::ElementTreasure::LOCKS_COUNT; ++n) {
        if (chest->getLock(n).unlocked) {
            continue;
        }
        const int key = n == 13 ? C::INVENTORY_KEY_SHIP : C::INVENTORY_KEY_COCOS + n - 1;
        if (n > 9 && n < 13) {
            why = "puzzle lock " + std::to_string(n) + " is still shut";
            return false;
        }
        if (!play.selectItem(key) || !tapChest("HIT_LOCK_" + std::to_string(n))) {
            why = "lock " + std::to_string(n) + ": " + play.lastError();
            return false;
        }
        if (!chest->getLock(n).unlocked) {
            why = "lock " + std::to_string(n) + " stayed shut";
            return false;
        }
    }
    if (!chest->allLocksRemoved() || game->gameTimerEnabled) {
        why = "some lock is still on the chest, or the timer still runs";
        return false;
    }
    if (!play.deselectItem() || !tapChest("HIT_BOX") || !chest->isOpened()) {
        why = "the lid did not open: " + play.lastError();
        return false;
    }
    return true;
}

void expectLevelCompleted(GameHarness& h) {
    const std::string why = com::velk::testing::playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(Level6Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelpAndTheLocks) {
    GameHarness h;
    Game* game = openLevel6(h);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play(h);
    addLevel6Actions(play, h);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS);
    // One video a step, and one for each puzzle skipped.
    EXPECT_EQ(result.videosWatched, STEPS + SKIPS);
    std::string why;
    ASSERT_TRUE(finishChest(h, play, why)) << why;
    expectLevelCompleted(h);
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level6Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    const com::velk::testing::playthrough::Course course{LEVEL, addLevel6Actions, finishChest};
    for (const auto& [name, store] : com::velk::testing::playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        GameHarness h;
        com::velk::testing::playthrough::restoreStore(h, store);
        EXPECT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course), "");
    }
}

TEST(Level6Playthrough, StoppedHalfwayAndRestartedItGoesOnToTheEnd) {
    // Up to the fish taken by the help's skip, still held.
    constexpr int HALF = 23;
    com::velk::testing::playthrough::Store store;
    {
        GameHarness first;
        Game* game = openLevel6(first);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play(first);
        addLevel6Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        ASSERT_EQ(game->getState(C::STATE_FISH_TAKEN), 1);
        first.stop();
        store = first.host.prefs.stored();
    }
    GameHarness second;
    com::velk::testing::playthrough::restoreStore(second, store);
    Game* game = openLevel6(second);
    ASSERT_NE(game, nullptr);
    // What was done stays done: the keys and the fish fetched so far are still held.
    for (int item : {C::INVENTORY_KEY_COCOS, C::INVENTORY_KEY_ROCK, C::INVENTORY_KEY_BOAT, C::INVENTORY_KEY_OCTOPUS,
                     C::INVENTORY_KEY_BONE, C::INVENTORY_KEY_SKELETON, C::INVENTORY_FISH}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << "item " << item;
    }
    EXPECT_EQ(game->getState(C::STATE_LOCK_12), 1);
    HelpPlaythrough play(second);
    addLevel6Actions(play, second);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS - HALF);
    std::string why;
    ASSERT_TRUE(finishChest(second, play, why)) << why;
    expectLevelCompleted(second);
}

} // namespace

com::velk::testing::playthrough::Course com::velk::testing::courses::level6() {
    return {LEVEL, addLevel6Actions, finishChest};
}
