#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <memory>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/MiniGameCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "core/graphics/TexturesAtlas.h"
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
    // The toys in the case that a player cannot see or reach: a toy's disc drawn under the lever's rod,
    // its base or the button (the last three pictures the game draws), or lying further out than a
    // toy's radius beyond the carriage's travel (sunk into a corner).
    std::string hiddenOrAway(MiniGameCatcher& claw) {
        const auto quads = drawn([&](core::graphics::GameCanvas& canvas) { claw.redraw(canvas); });
        const core::graphics::TextureSettings* toys =
            level->levelResources->miniGamesAtlas->getTextureSettings("big_catcher_items");
        if (toys == nullptr || quads.size() < MiniGameCatcher::ITEMS_COUNT + 4u) {
            return "nothing drawn";
        }
        // Toys are drawn 1.2 times their frame, a fifth of the sheet's width.
        const float radius = static_cast<float>(toys->width) / 5.0f * 1.2f / 2.0f;
        std::string found;
        for (int i = 0; i < MiniGameCatcher::ITEMS_COUNT; ++i) {
            if (!claw.isInCase(i) || i == claw.getCatchedItem()) {
                continue;
            }
            // The background comes first, then the toys in their order; a turned toy's box grows, its
            // disc does not.
            const Drawn& toy = quads[static_cast<std::size_t>(i) + 1];
            const float cx = toy.left + toy.width / 2.0f;
            const float cy = toy.top + toy.height / 2.0f;
            const char* const under[] = {" under the lever's rod", " under the lever's base", " under the button"};
            for (std::size_t c = 0; c < 3; ++c) {
                const Drawn& control = quads[quads.size() - 3 + c];
                const float nx = std::clamp(cx, control.left, control.left + control.width);
                const float ny = std::clamp(cy, control.top, control.top + control.height);
                if (std::hypot(cx - nx, cy - ny) < radius) {
                    found += " toy " + std::to_string(i) + under[c];
                }
            }
            if (std::fabs(claw.getItem(i).viewX) > MiniGameCatcher::CLAW_REACH + MiniGameCatcher::ITEM_RADIUS + 1.0f) {
                found += " toy " + std::to_string(i) + " out of reach at x " +
                         std::to_string(static_cast<int>(claw.getItem(i).viewX));
            }
        }
        return found;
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
    EXPECT_GT(claw->getItem(wrong).y, 400.0f) << "it fell back onto the toys in the case";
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

// A player who steers the carriage with the lever over the wanted toy's drawn centre, presses the
// button and waits for the case to settle, until the game is won: no toy lies under the lever or the
// button or beyond the carriage's travel, and the eight take at most a dozen drops, without closing and
// reopening the case.
TEST_F(ShopClawGame, PlayerOverTheWantedToyWinsInFewDrops) {
    MiniGameCatcher* claw = openClaw(0);
    ASSERT_NE(claw, nullptr);
    int drops = 0;
    std::string log;
    std::string unseen = hiddenOrAway(*claw);
    while (!level->modelCatcher->gameCompleted && drops < 40) {
        const int wanted = claw->getTargetItemId();
        const float over = std::clamp(claw->getItem(wanted).viewX, -MiniGameCatcher::CLAW_REACH,
                                      MiniGameCatcher::CLAW_REACH);
        steerTo(*claw, over);
        pressButton();
        ++drops;
        ASSERT_TRUE(h.runUntil([&] { return !claw->isAnimated() || level->modelCatcher->gameCompleted; }, 300));
        log += " " + std::to_string(wanted) + "@" + std::to_string(static_cast<int>(claw->getItem(wanted).viewX)) +
               "," + std::to_string(static_cast<int>(claw->getItem(wanted).viewY));
        h.frames(40);
        if (!level->modelCatcher->gameCompleted) {
            unseen += hiddenOrAway(*claw);
        }
    }
    EXPECT_TRUE(level->modelCatcher->gameCompleted);
    EXPECT_LE(drops, 12) << log;
    EXPECT_EQ(unseen, "") << "a toy hidden or out of reach";
    RecordProperty("drops", drops);
}

} // namespace
} // namespace com::velk::testing::level5
