/*
 * Drives the restart dialog with simulated touches and the back key, and checks what each way out
 * of it does to saved progress, music volume, ads and the current scene. Every test builds its own
 * DialogFixture, which seeds the settings, opens the chapters menu and taps a chapter to bring the
 * dialog up. The tests then act through the harness and read the results from its settings and
 * host. The dialog may be missing if the menu failed to open, so each test asserts that it exists
 * and is active before touching it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "app/scenes/menuChapters/RestartMenu.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::menuChapters::MenuChapters;
using com::velk::quillmoor::scenes::menuChapters::RestartMenu;
using com::velk::testing::menus::MenuScenesHarness;

namespace {

constexpr float CX = 400.0f;
constexpr float RESTART_X = CX - 100.0f;
constexpr float CONTINUE_X = CX + 100.0f;
constexpr float BUTTONS_Y = 330.0f;

// Level 2 half played (and finished twice before); level 1 finished; level 3 with progress of its own.
struct DialogFixture {
    // The settings are filled before the menu opens, so the menu starts from this progress. A
    // fatal gtest assertion can't be used in a constructor, so a failed open only leaves the
    // pointers null for the tests to catch.
    DialogFixture() {
        SettingsManager& s = h.settings();
        s.setBestTime(1, 2000);
        s.setState(1, SettingsManager::STATE_LEVEL_STARTED, 1);
        s.setBestTime(2, 900);
        s.setState(2, SettingsManager::STATE_LEVEL_STARTED, 1);
        s.setState(2, SettingsManager::STATE_LEVEL_X, 640);
        s.setState(2, SettingsManager::STATE_GAME_TIME, 5000);
        s.setState(2, SettingsManager::STATE_COMPLETE_TIMES, 2);
        s.setState(2, 40, 3);
        s.setArrState(2, 4, std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3}));
        s.addInventoryItem(2, 6, 0);
        // The same key holds 3 in level 2 and 9 here, so a restart that wiped the wrong level, or
        // all of them, would show.
        s.setState(3, 40, 9);
        s.activeLevel = 2;
        // With an interstitial ready, an empty list of shows means that no ad was asked for, not
        // that none was available.
        h.game.host.ads.interstitialReady = true;
        s.menuAdsCounter = 1;
        menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        if (menu != nullptr) {
            h.game.tap(CX, 300.0f);
            dialog = menu->getRestartMenu();
        }
    }

    MenuScenesHarness h;
    // Both pointers stay null when the menu can't be opened. The fixture never deletes what they
    // point to.
    MenuChapters* menu = nullptr;
    RestartMenu* dialog = nullptr;
};

} // namespace

TEST(RestartMenu, RestartClearsTheLevelButKeepsItsCompletionsAndBestTime) {
    DialogFixture f;
    ASSERT_TRUE(f.dialog != nullptr && f.dialog->isActive());
    f.h.game.tap(RESTART_X, BUTTONS_Y);
    // Checked straight after the tap, while the menu is still closing; the arrival in the intro is
    // checked at the end.
    EXPECT_TRUE(f.h.closingTo(ScenesCodes::SCENE_INTRO_WELCOME));
    EXPECT_EQ(f.h.game.host.ads.shows.size(), 1u) << "an interstitial whatever the menu counter";
    EXPECT_FLOAT_EQ(f.h.musicVolume(), 1.0f);
    SettingsManager& s = f.h.settings();
    EXPECT_TRUE(s.hasUnsavedChanges());
    // The level still counts as started after the wipe, while the seeded position, game time,
    // inventory item and array are gone.
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_LEVEL_STARTED), 1);
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_COMPLETE_TIMES), 2);
    EXPECT_EQ(s.getBestTime(2), 900);
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_LEVEL_X), 0);
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_GAME_TIME), 0);
    EXPECT_EQ(s.getState(2, 40), 0);
    // The result is dereferenced without a check, so a cleared array has to come back as an empty
    // vector, not as a null pointer.
    EXPECT_TRUE(s.getArrState(2, 4)->empty());
    EXPECT_FALSE(s.isInventoryItemExist(2, 6));
    EXPECT_EQ(s.getState(3, 40), 9) << "other levels keep their progress";
    EXPECT_TRUE(f.h.reaches(ScenesCodes::SCENE_INTRO_WELCOME));
    EXPECT_EQ(s.activeLevel, 2);
}

TEST(RestartMenu, ContinueKeepsEverythingAndOpensTheGame) {
    DialogFixture f;
    ASSERT_TRUE(f.dialog != nullptr && f.dialog->isActive());
    f.h.game.tap(CONTINUE_X, BUTTONS_Y);
    EXPECT_TRUE(f.h.closingTo(ScenesCodes::SCENE_GAME));
    EXPECT_EQ(f.h.game.host.ads.shows.size(), 1u);
    SettingsManager& s = f.h.settings();
    // These are values that a restart would have cleared, so finding them as seeded shows that
    // continue skips the wipe.
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_GAME_TIME), 5000);
    EXPECT_EQ(s.getState(2, 40), 3);
    EXPECT_EQ(s.getArrState(2, 4)->size(), 3u);
    EXPECT_TRUE(s.isInventoryItemExist(2, 6));
    EXPECT_EQ(s.activeLevel, 2);
}

TEST(RestartMenu, TouchesThatLeaveNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> path; // press, moves, release at the last point
        // Also decides the music volume to expect: 0.5 while the dialog is up, 1.0 once it has
        // closed.
        bool staysOpen;
    };
    // With CX at 400, restart is centred at x 300 and continue at x 500. The slide off restart
    // therefore ends at (370, 370), and the release for continue is at (500, 450).
    const std::vector<Case> cases = {
        {"a tap between the buttons", {{CX, BUTTONS_Y}}, true},
        {"a tap on the panel's title", {{CX, 170.0f}}, true},
        {"a press on restart slid off it, still on the panel", {{RESTART_X, BUTTONS_Y}, {RESTART_X + 70.0f, BUTTONS_Y + 40.0f}},
         true},
        {"a press on continue released 120 units away", {{CONTINUE_X, BUTTONS_Y}, {CONTINUE_X, BUTTONS_Y + 120.0f}}, true},
        {"a tap outside the panel", {{CX, 560.0f}}, false},
        {"a tap left of the panel", {{120.0f, BUTTONS_Y}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because a case that closes the dialog would leave the next
        // one nothing to touch.
        DialogFixture f;
        ASSERT_TRUE(f.dialog != nullptr && f.dialog->isActive());
        ASSERT_FLOAT_EQ(f.h.musicVolume(), 0.5f);
        f.h.game.press(c.path.front().first, c.path.front().second);
        // Starts at the second point. A path of one point skips the loop and becomes a plain tap,
        // pressed and released in the same place.
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            f.h.game.moveTo(c.path[i].first, c.path[i].second);
        }
        f.h.game.release(c.path.back().first, c.path.back().second);
        // Leaves time for a wrongly started close or scene change to show before the checks.
        f.h.game.frames(20);
        EXPECT_EQ(f.dialog->isActive(), c.staysOpen);
        EXPECT_FLOAT_EQ(f.h.musicVolume(), c.staysOpen ? 0.5f : 1.0f);
        // Holds for the closing cases too: a tap outside dismisses the dialog but neither leaves
        // the menu, shows an ad nor touches progress.
        EXPECT_EQ(f.h.game.sceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS);
        EXPECT_TRUE(f.h.game.host.ads.shows.empty());
        EXPECT_EQ(f.h.settings().getState(2, 40), 3);
    }
}

TEST(RestartMenu, BackKeyClosesTheDialogAndThenLeavesTheMenu) {
    DialogFixture f;
    ASSERT_TRUE(f.dialog != nullptr && f.dialog->isActive());
    f.h.game.back();
    EXPECT_FALSE(f.dialog->isActive());
    EXPECT_FLOAT_EQ(f.h.musicVolume(), 1.0f);
    // The first back press is used up by the dialog, so the menu must not have started to close.
    // Only the second one reaches the menu.
    EXPECT_EQ(f.h.scene()->getState(), com::velk::quillmoor::scenes::SScene::STATE_NORMAL);
    f.h.game.back();
    EXPECT_TRUE(f.h.closingTo(ScenesCodes::SCENE_INTRO_MAIN));
}

TEST(RestartMenu, PressedButtonShrinksAndSpringsBack) {
    DialogFixture f;
    ASSERT_TRUE(f.dialog != nullptr && f.dialog->isActive());
    f.h.game.press(CONTINUE_X, BUTTONS_Y);
    // Eight frames are enough for the scale to settle within 0.001 of its target.
    f.h.game.frames(8);
    EXPECT_EQ(f.dialog->getClickedButton(), RestartMenu::BUTTON_CONTINUE);
    EXPECT_NEAR(f.dialog->getButtonScale(RestartMenu::BUTTON_CONTINUE), 0.9f, 0.001f);
    EXPECT_NEAR(f.dialog->getButtonScale(RestartMenu::BUTTON_RESTART), 1.0f, 0.001f);
    // The finger moves to the gap between the buttons without lifting. That alone must drop the
    // pressed button, giving -1, and let it grow back.
    f.h.game.moveTo(CX, BUTTONS_Y);
    f.h.game.frames(8);
    EXPECT_EQ(f.dialog->getClickedButton(), -1);
    EXPECT_NEAR(f.dialog->getButtonScale(RestartMenu::BUTTON_CONTINUE), 1.0f, 0.001f);
}
