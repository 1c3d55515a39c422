#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/minigames/MiniGameCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "core/physics/PhysicsFixtures.h"

namespace com::velk::testing::level5 {
namespace {

using l5::minigames::MiniGameCatcher;
using l5::minigames::ModelCatcher;

class ShopClawGame : public Level5Fixture {
protected:
    MiniGameCatcher* openClaw(int caught) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return nullptr;
            }
        }
        if (!openShop({{C::STATE_CATCHER_COUNT, caught}, {C::STATE_CATCHER_COMPLETED, caught >= 8 ? 1 : 0}}, {},
                      5100)) {
            return nullptr;
        }
        level->miniGames->openGame(C::MINI_GAME_CATCHER);
        // The toys settle in the case.
        h.frames(60);
        return dynamic_cast<MiniGameCatcher*>(miniGame());
    }
    // Holds the lever over to one side until the carriage is above x, then lets go.
    void steerTo(MiniGameCatcher& claw, float x) {
        const float a = static_cast<float>(cx());
        const float dir = x > claw.getClawBaseX() ? 1.0f : -1.0f;
        h.press(a + MiniGameCatcher::LEVER_X, MiniGameCatcher::LEVER_Y);
        for (int i = 0; i < 100 && std::fabs(claw.getClawBaseX() - x) > 2.5f; ++i) {
            h.moveTo(a + MiniGameCatcher::LEVER_X + 150.0f * dir, MiniGameCatcher::LEVER_Y);
        }
        h.release(a + MiniGameCatcher::LEVER_X + 150.0f * dir, MiniGameCatcher::LEVER_Y);
        h.frames(20);
    }
    void pressButton() {
        h.tap(static_cast<float>(cx()) + MiniGameCatcher::BUTTON_X, MiniGameCatcher::BUTTON_Y);
    }
    // Drops the claw over toy i and returns what it closed on.
    int dropOver(MiniGameCatcher& claw, int i) {
        steerTo(claw, claw.getItem(i).x);
        pressButton();
        h.runUntil([&] { return claw.getCatchedItem() != -1 || !claw.isAnimated(); }, 60);
        return claw.getCatchedItem();
    }
};

// An empty case (a map without a floor: the toys fall away): the claw closes on nothing, comes up
// and opens again; the button does nothing while a drop is under way.
TEST_F(ShopClawGame, DropOnNothingReopens) {
    ASSERT_TRUE(openShop({{C::STATE_CATCHER_COUNT, 0}, {C::STATE_CATCHER_COMPLETED, 0}}, {}, 5100));
    auto atlas = makeHitMapAtlas("big_catcher_map", 303, 320, [](int, int) { return 0; });
    auto owned = std::make_unique<MiniGameCatcher>(game, atlas, level->modelCatcher.get());
    MiniGameCatcher& claw = *owned;
    game->openMiniGame(std::move(owned), true);
    h.frames(60);
    const int rotates = plays("snd_rotate");
    pressButton();
    ASSERT_TRUE(claw.isAnimated());
    h.frames(10);
    pressButton();
    EXPECT_EQ(plays("snd_rotate"), rotates + 1) << "the button is ignored during a drop";
    ASSERT_TRUE(h.runUntil([&] { return !claw.isAnimated(); }, 120));
    EXPECT_EQ(claw.getCatchedItem(), -1);
    EXPECT_EQ(claw.getClawY(), 0.0f);
    EXPECT_EQ(level->modelCatcher->catchedItemsCount, 0);
    // Ready for the next drop.
    pressButton();
    EXPECT_TRUE(claw.isAnimated());
}

// The wanted toy is lifted, shrinks away with the power-up sound and counts; a wrong toy is held
// without a sound and falls back into the case without counting.
TEST_F(ShopClawGame, WantedToyCountsAndWrongToyFallsBack) {
    MiniGameCatcher* claw = openClaw(0);
    ASSERT_NE(claw, nullptr);
    EXPECT_TRUE(claw->hasHitMap());
    ASSERT_EQ(claw->getTargetItemId(), 5);
    const int powerups = plays("snd_powerup");
    ASSERT_EQ(dropOver(*claw, 5), 5);
    ASSERT_TRUE(h.runUntil([&] { return !claw->isAnimated(); }, 150));
    EXPECT_EQ(level->modelCatcher->catchedItemsCount, 1);
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), 1);
    EXPECT_FALSE(claw->isInCase(5));
    EXPECT_EQ(plays("snd_powerup"), powerups + 1);
    EXPECT_EQ(claw->getTargetItemId(), 8);

    const int wrong = dropOver(*claw, 3);
    ASSERT_NE(wrong, -1);
    ASSERT_NE(wrong, 8);
    ASSERT_TRUE(h.runUntil([&] { return !claw->isAnimated(); }, 150));
    EXPECT_EQ(level->modelCatcher->catchedItemsCount, 1);
    EXPECT_TRUE(claw->isInCase(wrong));
    EXPECT_EQ(claw->getCatchedItem(), -1);
    EXPECT_EQ(plays("snd_powerup"), powerups + 1);
    h.frames(40);
    EXPECT_GT(claw->getItem(wrong).y, 450.0f) << "it fell back into the case";
}

// Progress survives reopening: after three catches the fourth wanted toy is shown and the three caught
// toys are gone from the case. The eighth catch plays complete instead of the power-up, stays in the
// claw, and the game closes itself 51 frames later.
TEST_F(ShopClawGame, ReopenedAndWon) {
    MiniGameCatcher* claw = openClaw(3);
    ASSERT_NE(claw, nullptr);
    EXPECT_EQ(claw->getTargetItemId(), MiniGameCatcher::TARGET_IMEMS[3]);
    for (int i = 0; i < MiniGameCatcher::ITEMS_COUNT; ++i) {
        const bool caught = i == 5 || i == 8 || i == 12;
        EXPECT_EQ(claw->isInCase(i), !caught) << "toy " << i;
    }

    claw = openClaw(7);
    ASSERT_NE(claw, nullptr);
    const int last = MiniGameCatcher::TARGET_IMEMS[7];
    ASSERT_EQ(claw->getTargetItemId(), last);
    const int powerups = plays("snd_powerup");
    const int completes = plays("snd_complete");
    ASSERT_EQ(dropOver(*claw, last), last);
    ASSERT_TRUE(h.runUntil([&] { return level->modelCatcher->gameCompleted; }, 150));
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), 8);
    EXPECT_EQ(slot(C::STATE_CATCHER_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(plays("snd_powerup"), powerups);
    h.frames(49);
    EXPECT_TRUE(miniGameOpen());
    EXPECT_EQ(claw->getCatchedItem(), last) << "the last toy stays in the claw";
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 5));
    EXPECT_EQ(plays("snd_complete"), completes + 1);
}

// Won by the help while a toy is held: the hold ends without another catch or sound, the count stays
// at eight, and the game closes by itself.
TEST_F(ShopClawGame, SkipDuringHold) {
    MiniGameCatcher* claw = openClaw(0);
    ASSERT_NE(claw, nullptr);
    ASSERT_EQ(dropOver(*claw, 5), 5);
    ASSERT_TRUE(h.runUntil([&] { return claw->getClawY() == 0.0f; }, 60));
    const int completes = plays("snd_complete");
    const int powerups = plays("snd_powerup");
    game->help->processUnlockPuzzle(C::HELP_CATCHER);
    h.frames(40);
    EXPECT_EQ(level->modelCatcher->catchedItemsCount, 8);
    EXPECT_EQ(slot(C::STATE_CATCHER_COUNT), 8);
    EXPECT_EQ(plays("snd_complete"), completes + 1) << "the help's, and no second one";
    EXPECT_EQ(plays("snd_powerup"), powerups);
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 20));
}

} // namespace
} // namespace com::velk::testing::level5
