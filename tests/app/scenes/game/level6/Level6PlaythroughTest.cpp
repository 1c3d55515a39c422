#include <gtest/gtest.h>

#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/elements/ElementOctopus.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l6 = com::velk::quillmoor::scenes::game::level6;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::HelpItem;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l6::Level6Constants;
using E = l6::Level6Elements;

constexpr int LEVEL = 6;
// The beach's own part of the course: from the shovel to the octopus key.
constexpr int BEACH_STEPS = 14;

Game* openLevel6(GameHarness& h) { return com::velk::testing::playthrough::openLevel(h, LEVEL); }

template <typename T>
T* elementOf(Game* game, int kind) {
    return dynamic_cast<T*>(dynamic_cast<l6::Level6*>(game->getLevel())->elementsList->findElement(kind));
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
}

TEST(Level6Playthrough, TheBeachFromAFreshSaveThroughTheHelp) {
    GameHarness h;
    Game* game = openLevel6(h);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play(h);
    addLevel6Actions(play, h);
    const HelpPlaythrough::Result result = play.play(BEACH_STEPS);
    ASSERT_EQ(result.stepsDone, BEACH_STEPS) << result.message;
    // One video a step, and one for each of the skulls, the bottle, the keypad and the colour balls.
    EXPECT_EQ(result.videosWatched, BEACH_STEPS + 4);
    for (int key : {C::INVENTORY_KEY_COCOS, C::INVENTORY_KEY_ROCK, C::INVENTORY_KEY_BOAT, C::INVENTORY_KEY_OCTOPUS}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(key)) << "key " << key;
    }
    EXPECT_EQ(game->getState(C::STATE_LOCK_12), 1);
    EXPECT_EQ(game->help->activeHelp, 0);
}

TEST(Level6Playthrough, TheBeachStoppedHalfwayAndRestartedGoesOn) {
    // Up to the coconut key taken, before the bottle.
    constexpr int HALF = 9;
    com::velk::testing::playthrough::Store store;
    {
        GameHarness first;
        Game* game = openLevel6(first);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play(first);
        addLevel6Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        first.stop();
        store = first.host.prefs.stored();
    }
    GameHarness second;
    com::velk::testing::playthrough::restoreStore(second, store);
    Game* game = openLevel6(second);
    ASSERT_NE(game, nullptr);
    for (int key : {C::INVENTORY_KEY_COCOS, C::INVENTORY_KEY_ROCK}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(key)) << "key " << key;
    }
    EXPECT_EQ(game->getState(C::STATE_TREASURE_SEARCHED), 1);
    HelpPlaythrough play(second);
    addLevel6Actions(play, second);
    const HelpPlaythrough::Result result = play.play(BEACH_STEPS - HALF);
    ASSERT_EQ(result.stepsDone, BEACH_STEPS - HALF) << result.message;
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_OCTOPUS));
}

} // namespace
