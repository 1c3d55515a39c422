/*
 * Drives the rating screen through a booted harness with taps, drags and the back key, and checks
 * what each leaves behind: the rated flag, the opened store page, the next scene. A tap reaches
 * the flag at once, while the stored preference follows frames later. Each test or table case
 * builds its own harness, since a rating or a scene change would carry over into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/managers/SettingsManager.h"
#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introRate/IntroRate.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introRate::IntroRate;
using com::velk::testing::menus::MenuScenesHarness;

namespace {

// Unit of waiting for a save to reach the preferences; the rating test allows ten of these before
// it gives up.
constexpr int SAVE_FRAMES = SettingsManager::CHECK_SAVE_TIMEOUT + 2;

} // namespace

TEST(IntroRate, RateStoresTheRatingOpensTheStorePageAndGoesOn) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* rate = h.open<IntroRate>(ScenesCodes::SCENE_INTRO_RATE);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getMessage(), h.resources().getText("rate_text"));
    h.clearSounds();
    h.game.tap(400.0f, 530.0f);
    EXPECT_TRUE(h.settings().rated);
    ASSERT_EQ(h.game.host.app.openedUrls.size(), 1u);
    EXPECT_EQ(h.game.host.app.openedUrls[0], "market://details?id=com.velk.quillmoor");
    EXPECT_TRUE(h.closingTo(ScenesCodes::SCENE_MENU_CHAPTERS));
    EXPECT_EQ(h.playCount("snd_click"), 1);
    // The chapter menu that follows schedules saves of its own; the rating goes with the next one.
    EXPECT_TRUE(h.game.runUntil([&] { return h.game.host.prefs.getInt("gameRated", 0) == 1; }, 10 * SAVE_FRAMES));
}

TEST(IntroRate, NextButtonAndBackKeyGoOnWithoutRating) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "next button");
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        ASSERT_NE(h.open<IntroRate>(ScenesCodes::SCENE_INTRO_RATE), nullptr);
        // Clears whatever booting and opening left unsaved, so the hasUnsavedChanges check below
        // reports on the button or key alone.
        h.settings().saveNow();
        if (key) {
            h.game.back();
        } else {
            h.game.tap(740.0f, 580.0f);
        }
        EXPECT_TRUE(h.closingTo(ScenesCodes::SCENE_MENU_CHAPTERS));
        EXPECT_FALSE(h.settings().rated);
        EXPECT_FALSE(h.settings().hasUnsavedChanges());
        EXPECT_TRUE(h.game.host.app.openedUrls.empty());
    }
}

TEST(IntroRate, TheButtonTakesTapsWhereItIsDrawn) {
    // The green picture (120 x 66) stretched 2 x 1.8 about (400, 530): x 280..520, y 470.6..589.4.
    struct Case {
        float x, y;
        bool rates;
    };
    // Each point lies about 5 units from an edge or well inside it. Unstretched, the picture would
    // cover x 340..460 and y 497..563, so the first three hits would miss.
    const std::vector<Case> cases = {
        {400.0f, 585.0f, true},  {400.0f, 475.0f, true},  {285.0f, 530.0f, true},  {515.0f, 500.0f, true},
        {400.0f, 465.0f, false}, {400.0f, 594.0f, false}, {275.0f, 530.0f, false}, {525.0f, 530.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        ASSERT_NE(h.open<IntroRate>(ScenesCodes::SCENE_INTRO_RATE), nullptr);
        h.game.tap(c.x, c.y);
        EXPECT_EQ(h.settings().rated, c.rates);
        EXPECT_EQ(h.closingTo(ScenesCodes::SCENE_MENU_CHAPTERS), c.rates);
    }
}

TEST(IntroRate, APressSlidOffTheButtonReleasesNothingAndItSpringsBack) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* rate = h.open<IntroRate>(ScenesCodes::SCENE_INTRO_RATE);
    ASSERT_NE(rate, nullptr);
    h.game.press(400.0f, 530.0f);
    h.game.frames(6);
    EXPECT_TRUE(rate->isButtonPressed());
    EXPECT_NEAR(rate->getButtonScale(), 0.9f, 0.01f);
    // 420 is above the button's top edge at 470.6, so the press is dropped while the finger is
    // still down.
    h.game.moveTo(400.0f, 420.0f);
    h.game.frames(6);
    EXPECT_FALSE(rate->isButtonPressed());
    EXPECT_NEAR(rate->getButtonScale(), 1.0f, 0.01f);
    h.game.release(400.0f, 420.0f);
    // Across the button, farther than touch distance from where it went down: still nothing.
    h.game.press(290.0f, 530.0f);
    h.game.moveTo(400.0f, 530.0f);
    // Both stops lie inside x 280..520, so the distance from 290, 220 units by now, is what
    // cancels the press, not leaving the picture.
    h.game.moveTo(510.0f, 530.0f);
    EXPECT_FALSE(rate->isButtonPressed());
    h.game.release(510.0f, 530.0f);
    h.game.frames(6);
    EXPECT_FALSE(h.settings().rated);
    // Still in the normal state: neither release started the close.
    EXPECT_EQ(rate->getState(), IntroRate::STATE_NORMAL);
}
