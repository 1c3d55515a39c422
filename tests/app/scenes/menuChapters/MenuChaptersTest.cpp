/*
 * Exercises the chapter carousel: drags that turn it, taps on the middle card, the update button,
 * the lock pictures and the way back to the title. Progress and the active level are written into
 * the settings before the scene is opened, because the carousel takes its starting chapter from
 * them. Input then goes in as finger positions on an 800-unit canvas, and results are read from
 * the scene, the settings, the recorded sounds and draws, and the opened pages. Two of the tests
 * tap while a fling is still running, where the level on screen and the level the fling is heading
 * for differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "app/scenes/menuChapters/RestartMenu.h"
#include "app/scenes/menuChapters/SceneResources.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/headless/HeadlessHost.h"
#include "app/scenes/MenuScenesHarness.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::menuChapters::MenuChapters;
using com::velk::testing::menus::MenuScenesHarness;

namespace {

constexpr float CX = 400.0f; // the middle of the 800-unit canvas
// Height of the touches on the cards; the update button is pressed lower, at 560.
constexpr float CARD_Y = 300.0f;
const std::string SWAP3 = "snd_swap_03";
const std::string SWAP4 = "snd_swap_04";
const std::string CLICK = "snd_click";

// A level counts as finished when it has a best time; that unlocks the next one.
void finish(SettingsManager& s, int level) {
    s.setBestTime(level, 3000);
    // Also marks the level as started, so a tap on its card brings up the restart dialog instead
    // of the story.
    s.setState(level, SettingsManager::STATE_LEVEL_STARTED, 1);
}

// A finger on the cards' row from the first x through the others, lifted at the last.
void drag(MenuScenesHarness& h, const std::vector<float>& path) {
    // The path needs at least one x, since front and back of an empty vector are undefined.
    h.game.press(path.front(), CARD_Y);
    for (std::size_t i = 1; i < path.size(); ++i) {
        h.game.moveTo(path[i], CARD_Y);
    }
    // Lifted where the last move ended, so the final step stays the difference between the last
    // two values of the path.
    h.game.release(path.back(), CARD_Y);
}

// Draws of the current frame that sample the chapter menu's own atlas.
int sceneAtlasDraws(MenuScenesHarness& h, MenuChapters& menu) {
    // Textures are compared by pointer, so a draw from another atlas is left out whatever it
    // shows.
    const auto* texture = menu.getSceneResources()->atlasData->getTexture().get();
    int count = 0;
    for (const auto& draw : h.game.host.device.draws()) {
        count += draw.state.texture == texture ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(MenuChapters, ReleaseOfADragChoosesTheChapterAndItsSound) {
    struct Case {
        const char* name;
        int startLevel;
        std::vector<float> path; // finger x from the press on; the last step decides the fling and the sound
        // Not wrapped, unlike the level: chapter -1 is level 7, and chapter 7 is level 1 again.
        int target;
        int level;
        std::string sound; // empty: no swipe sound
    };
    // 500 units of finger travel make one chapter, and leftwards counts up. From level 7, chapter
    // 6, 600 right gives 6 - 1.2 = 4.8, which rounds to 5, level 6. When the chapter changes, the
    // sound follows the turn even though the last step is only 0.5. When it stays the same, the
    // last step decides the other way round: 2 right plays SWAP3, 2 left plays SWAP4, and 1 is
    // silent.
    const std::vector<Case> cases = {
        {"600 left, slow end: next chapter", 1, {700, 500, 300, 100.5f, 100}, 1, 2, SWAP3},
        {"600 right: wraps back to level 7", 1, {100, 300, 500, 699.5f, 700}, -1, 7, SWAP4},
        {"600 right from level 7: level 6", 7, {100, 300, 500, 699.5f, 700}, 5, 6, SWAP4},
        {"600 left from level 7: wraps on to level 1", 7, {700, 500, 300, 100.5f, 100}, 7, 1, SWAP3},
        {"150 left, last step 2 right: same chapter", 1, {700, 600, 548, 550}, 0, 1, SWAP3},
        {"150 left, last step 2 left: same chapter", 1, {700, 600, 552, 550}, 0, 1, SWAP4},
        {"150 left, last step 1 left: no sound", 1, {700, 600, 551, 550}, 0, 1, ""},
    };
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the scene is opened, as the carousel starts at this level. The
        // harness is shared by all cases, so this also replaces the level the previous drag left
        // behind.
        h.settings().activeLevel = c.startLevel;
        auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_NE(menu, nullptr);
        h.clearSounds();
        drag(h, c.path);
        // Time for the carousel to come to rest; the position is compared with the whole chapter
        // below.
        h.game.frames(40);
        EXPECT_EQ(menu->getTargetChapter(), c.target);
        EXPECT_EQ(h.settings().activeLevel, c.level);
        EXPECT_NEAR(menu->getActiveChapter(), static_cast<float>(c.target), 0.01f);
        EXPECT_EQ(h.playCount(SWAP3), c.sound == SWAP3 ? 1 : 0);
        EXPECT_EQ(h.playCount(SWAP4), c.sound == SWAP4 ? 1 : 0);
        EXPECT_EQ(h.game.sceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS) << "a drag is not a tap";
    }
}

TEST(MenuChapters, FlingCarriesTheCarouselOnAndSettlesOnTheRoundedChapter) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_NE(menu, nullptr);
    // 150 units left is 0.3 of a chapter: released gently it goes back, flung fast it goes on.
    drag(h, {700, 600, 560, 550});
    // At release the position is 0.3, which still rounds to 0. The target moves to 1 only while
    // the fling carries the position past 0.5.
    EXPECT_EQ(menu->getTargetChapter(), 0);
    EXPECT_FLOAT_EQ(menu->getSwapSpeed(), -2.5f) << "the release step of -10 is clamped to -5 and halved once";
    h.game.frames(40);
    EXPECT_EQ(menu->getTargetChapter(), 1);
    EXPECT_EQ(h.settings().activeLevel, 2);
}

TEST(MenuChapters, TapOnTheMiddleCardRoutesByTheLevelsState) {
    struct Case {
        const char* name;
        // Runs before the scene is opened, so the menu is built from the state it prepares.
        std::function<void(MenuScenesHarness&)> setup;
        int nextScene; // -1: the menu stays
        bool dialog;
        int adsShown;
        int counterAfter;
        float musicAfter;
        int clicks;
    };
    // The counter goes up only when a returning player enters a story: 4 becomes 5 with an ad, 2
    // becomes 3 without one. A new player, the dialog and the cards that do nothing leave it at 0.
    const std::vector<Case> cases = {
        {"new player: the story, no ad, no count", [](MenuScenesHarness&) {}, ScenesCodes::SCENE_INTRO_WELCOME, false, 0, 0,
         1.0f, 0},
        {"returning player, counter 4: the story with an ad",
         [](MenuScenesHarness& h) {
             finish(h.settings(), 1);
             // Unlocked by level 1 but not started itself, so the tap leads to the story and not
             // to the dialog.
             h.settings().activeLevel = 2;
             h.settings().menuAdsCounter = 4;
         },
         ScenesCodes::SCENE_INTRO_WELCOME, false, 1, 5, 1.0f, 0},
        {"returning player, counter 2: the story, counted",
         [](MenuScenesHarness& h) {
             finish(h.settings(), 1);
             h.settings().activeLevel = 2;
             h.settings().menuAdsCounter = 2;
         },
         ScenesCodes::SCENE_INTRO_WELCOME, false, 0, 3, 1.0f, 0},
        {"started level: the dialog, a click, half music",
         [](MenuScenesHarness& h) { h.settings().setState(1, SettingsManager::STATE_LEVEL_STARTED, 1); }, -1, true, 0,
         0, 0.5f, 1},
        {"started level with sound off: the music stays silent",
         [](MenuScenesHarness& h) {
             h.settings().setState(1, SettingsManager::STATE_LEVEL_STARTED, 1);
             h.settings().soundsEnabled = false;
             // The volume is brought to zero here, and opening the dialog must not raise it to the
             // 0.5 of the case above.
             h.resources().musicManager->setGlobalVolume(0.0f);
         },
         -1, true, 0, 0, 0.0f, 1},
        {"locked level: nothing, not even a sound", [](MenuScenesHarness& h) { h.settings().activeLevel = 3; }, -1, false,
         0, 0, 1.0f, 0},
        {"announced chapter, coming soon: nothing",
         [](MenuScenesHarness& h) {
             // With level 6 finished a lock cannot be what stops the tap; the chapter being merely
             // announced is.
             finish(h.settings(), 6);
             h.settings().activeLevel = 7;
         },
         -1, false, 0, 0, 1.0f, 0},
        {"announced chapter with its update out: the card does nothing",
         [](MenuScenesHarness& h) {
             finish(h.settings(), 6);
             h.settings().activeLevel = 7;
             // Reports the update as out, which puts a button under the card. This tap lands on
             // the card at 300 and must not act in its place.
             h.remote().lastAvailableLevel = 7;
         },
         -1, false, 0, 0, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        // An ad is ready in every case, so a case that shows none does so by the menu's own
        // decision.
        h.game.host.ads.interstitialReady = true;
        c.setup(h);
        auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_NE(menu, nullptr);
        const int level = h.settings().activeLevel;
        // Drops the sounds made while booting and opening, so the click count belongs to the tap.
        h.clearSounds();
        h.game.tap(CX, CARD_Y);
        EXPECT_EQ(menu->getRestartMenu()->isActive(), c.dialog);
        EXPECT_EQ(static_cast<int>(h.game.host.ads.shows.size()), c.adsShown);
        EXPECT_EQ(h.settings().menuAdsCounter, c.counterAfter);
        EXPECT_FLOAT_EQ(h.musicVolume(), c.musicAfter);
        EXPECT_EQ(h.playCount(CLICK), c.clicks);
        if (c.nextScene >= 0) {
            EXPECT_TRUE(h.reaches(c.nextScene));
        } else {
            // Gives a wrongly started scene change time to show before the scene code is checked.
            h.game.frames(20);
            EXPECT_EQ(h.game.sceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS);
        }
        EXPECT_EQ(h.settings().activeLevel, level) << "a tap never turns the carousel";
    }
}

TEST(MenuChapters, TapBesideTheMiddleCardDoesNothing) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_NE(menu, nullptr);
    // The picture is 314 wide: taps count strictly within 167 units of the middle.
    for (float x : {CX - 167.0f, CX + 167.0f, 60.0f + 150.0f}) {
        // The limit itself is a miss: half the picture is 157, and 10 units of margin make 167.
        // The last point, 210, is 190 units left of the middle.
        h.game.tap(x, CARD_Y);
        h.game.frames(10);
        EXPECT_EQ(h.game.sceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS) << x;
    }
    // One unit inside the limit, in the same scene, which proves the menu was still taking taps
    // and the earlier ones failed by position alone.
    h.game.tap(CX + 166.0f, CARD_Y);
    EXPECT_TRUE(h.reaches(ScenesCodes::SCENE_INTRO_WELCOME));
}

TEST(MenuChapters, UpdateButtonOfTheAnnouncedChapter) {
    struct Case {
        const char* name;
        int activeLevel;
        int lastAvailable;
        bool shown;
        int sceneAfter; // the release is a tap on the card (any height) when no button is there
    };
    const std::vector<Case> cases = {
        {"the update is out: the button", 7, 7, true, ScenesCodes::SCENE_MENU_CHAPTERS},
        {"not out yet: coming soon, the press drags", 7, 1, false, ScenesCodes::SCENE_MENU_CHAPTERS},
        {"under another chapter the press drags", 1, 7, false, ScenesCodes::SCENE_INTRO_WELCOME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        // Level 1 stays unstarted, so in the last case the release opens its story rather than the
        // dialog.
        finish(h.settings(), 6);
        h.settings().activeLevel = c.activeLevel;
        h.remote().lastAvailableLevel = c.lastAvailable;
        auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_NE(menu, nullptr);
        // Counted before the press, because a drag may move the cards and change what is drawn.
        const int atlasDrawsAtRest = sceneAtlasDraws(h, *menu);
        h.game.press(CX, 560.0f);
        h.game.frames(5);
        // The button takes the press for itself; without it the same touch starts a drag of the
        // carousel.
        EXPECT_EQ(menu->isDragged(), !c.shown);
        EXPECT_NEAR(menu->getButtonScale(), c.shown ? 0.9f : 1.0f, 0.01f);
        // Released where it went down, so with no button there it counts as a tap on the card.
        h.game.release(CX, 560.0f);
        const auto& urls = h.game.host.app.openedUrls;
        if (c.shown) {
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0], "market://details?id=com.velk.quillmoor");
        } else {
            EXPECT_TRUE(urls.empty());
        }
        h.game.frames(20);
        EXPECT_EQ(h.game.sceneCode(), c.sceneAfter);
        // Cards are a picture and a frame each; the update button is one more picture of the scene atlas.
        EXPECT_EQ(atlasDrawsAtRest, 2 + (c.shown ? 1 : 0));
    }
}

// Level 2 needs a best time on level 1: without it the card takes four draws, with it two. Level 7
// takes two even though level 6 has no best time, since an announced chapter shows no lock.
TEST(MenuChapters, LockedCardsShowTheirLockAndAnnouncedOnesNever) {
    struct Case {
        int activeLevel;
        int finishedUpTo; // levels 1 .. this have a best time
        int expectedDraws;
    };
    // Only the middle card is on an 800-unit canvas at rest: picture and frame, plus shade and lock when locked.
    const std::vector<Case> cases = {{1, 0, 2}, {2, 0, 4}, {2, 1, 2}, {7, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.activeLevel) + ", finished up to " + std::to_string(c.finishedUpTo));
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        for (int l = 1; l <= c.finishedUpTo; ++l) {
            finish(h.settings(), l);
        }
        h.settings().activeLevel = c.activeLevel;
        auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(sceneAtlasDraws(h, *menu), c.expectedDraws);
    }
}

TEST(MenuChapters, ATapDuringAFlingActsOnTheLevelTheDialogShows) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    SettingsManager& s = h.settings();
    finish(s, 1);
    // Progress of different value in both levels, so the end of the test can tell which one the
    // restart erased.
    s.setState(1, 10, 7);
    s.setState(2, SettingsManager::STATE_LEVEL_STARTED, 1);
    s.setState(2, 10, 5);
    s.activeLevel = 1;
    auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_NE(menu, nullptr);
    // Flung 0.3 of a chapter on: the fling alone would carry it past the half to level 2.
    drag(h, {700, 600, 560, 550});
    // Negative speed turns the carousel on to higher chapters, here towards level 2.
    ASSERT_LT(menu->getSwapSpeed(), -0.5f) << "the fling is under way";
    h.game.tap(CX, CARD_Y);
    ASSERT_TRUE(menu->getRestartMenu()->isActive());
    // Long enough for a fling that was not stopped to show: the tap must have ended it and sent
    // the carousel from 0.3 back to chapter 0.
    h.game.frames(30);
    EXPECT_EQ(s.activeLevel, 1);
    EXPECT_EQ(menu->getTargetChapter(), 0);
    // Restart: only the level that was tapped loses its progress.
    h.game.tap(CX - 100.0f, 330.0f);
    EXPECT_TRUE(h.reaches(ScenesCodes::SCENE_INTRO_WELCOME));
    EXPECT_EQ(s.activeLevel, 1);
    EXPECT_EQ(s.getState(1, 10), 0);
    // Level 2, where the fling was heading, was started as well, so acting on the wrong level
    // would clear this value.
    EXPECT_EQ(s.getState(2, 10), 5);
    EXPECT_EQ(s.getState(2, SettingsManager::STATE_LEVEL_STARTED), 1);
}

TEST(MenuChapters, ATapOnANewLevelDuringAFlingOpensThatLevelsStory) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    finish(h.settings(), 1);
    h.settings().activeLevel = 2; // not started; level 3 beyond it is locked, level 1 finished
    auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_NE(menu, nullptr);
    // Rightwards this time: from chapter 1 the carousel goes back to 0.7, which still rounds to
    // level 2, and the last step of 10 flings it on towards level 1.
    drag(h, {100, 200, 240, 250});
    // 0.3 of a chapter back, flung on towards level 1, which was started: the tap must not open its dialog.
    ASSERT_GT(menu->getSwapSpeed(), 0.5f);
    h.game.tap(CX, CARD_Y);
    EXPECT_TRUE(h.reaches(ScenesCodes::SCENE_INTRO_WELCOME));
    // The story opened must be that of level 2; a fling still running could have changed the
    // active level before the scene switched.
    EXPECT_EQ(h.settings().activeLevel, 2);
}

TEST(MenuChapters, BackButtonAndBackKeyReturnToTheTitle) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        auto* menu = h.open<MenuChapters>(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_NE(menu, nullptr);
        h.clearSounds();
        if (key) {
            h.game.back();
        } else {
            h.game.tap(60.0f, 580.0f);
        }
        EXPECT_TRUE(h.closingTo(ScenesCodes::SCENE_INTRO_MAIN));
        // The click belongs to the button on the screen; the back key leaves without a sound.
        EXPECT_EQ(h.playCount(CLICK), key ? 0 : 1);
    }
}
