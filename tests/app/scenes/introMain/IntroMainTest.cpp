#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/introLogo/IntroLogo.h"
#include "app/scenes/introMain/IntroMain.h"
#include "app/scenes/introMain/SceneResources.h"
#include "app/scenes/introMain/VarodAnimation.h"
#include "app/scenes/introMain/ZuvuAnimation.h"
#include "app/scenes/introPreload/IntroSceneRun.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "core/misc/TextsProvider.h"
#include "core/sounds/MusicManager.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

using com::velk::core::misc::Math;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::managers::ResourcesManager;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::ScenesManager;
using com::velk::quillmoor::scenes::introLogo::IntroLogo;
using com::velk::quillmoor::scenes::introMain::IntroMain;
using com::velk::testing::GameHarness;
using com::velk::testing::IntroSceneRun;
using com::velk::testing::LogCapture;
using com::velk::testing::quadsOf;

namespace {

// From launch to a title scene that takes touches (the logo is left with the back key).
IntroMain* reachTitle(GameHarness& game) {
    game.start();
    if (!game.runUntilScene(ScenesCodes::SCENE_INTRO_LOGO, 400)) {
        return nullptr;
    }
    IntroLogo* logo = game.scenes().sceneAs<IntroLogo>();
    game.runUntil([&] { return !logo->isAnimated(); }, 60);
    game.back();
    if (!game.runUntilScene(ScenesCodes::SCENE_INTRO_MAIN, 60)) {
        return nullptr;
    }
    IntroMain* title = game.scenes().sceneAs<IntroMain>();
    game.runUntil([&] { return !title->isAnimated(); }, 60);
    return title;
}

int playsOf(GameHarness& game, const std::string& id) {
    int n = 0;
    for (const auto& p : game.host.sound.plays()) {
        n += p.clip.find(id) != std::string::npos ? 1 : 0;
    }
    return n;
}

Vector2 slotCentre(IntroMain* title, int slot) {
    return title->getMainControls()->getButtonPosition(slot);
}

} // namespace

TEST(IntroMain, StartsTheTitleMusicOnTheMainLayer) {
    GameHarness game;
    ASSERT_NE(reachTitle(game), nullptr);
    const auto& music = *game.game().resourcesManager->musicManager;
    EXPECT_EQ(music.getLayerNames(), std::vector<std::string>{"main"});
    EXPECT_EQ(music.getMusicNames(), std::vector<std::string>{"Tarnfell6_Game_Intro"});
}

// Settings and a tap on the landscape close the title; the store and policy pages open outside the
// game and leave it running. Each handled tap clicks.
TEST(IntroMain, TapsRouteToTheSettingsTheChaptersAndThePages) {
    EXPECT_TRUE(ScenesManager::policyUrl().ends_with("/policy/quillmoor_policy.html"));
    struct Case {
        const char* what;
        int slot;          // the button's slot in the bar; -1 for the landscape
        int nextScene;     // -1: the title stays
        const char* url;   // opened outside the game; null for the policy page
    };
    const Case cases[] = {
        {"settings", 1, ScenesCodes::SCENE_MENU_SETTINGS, nullptr},
        {"landscape", -1, ScenesCodes::SCENE_MENU_CHAPTERS, nullptr},
        {"policy", 3, -1, nullptr},
        {"games", 6, -1, "market://search?q=pub:Velk+Forge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        IntroMain* title = reachTitle(game);
        ASSERT_NE(title, nullptr);
        const Vector2 at = c.slot >= 0 ? slotCentre(title, c.slot) : Vector2{400.0f, 420.0f};
        const int clicks = playsOf(game, "snd_click");
        game.tap(at.x, at.y);
        EXPECT_EQ(playsOf(game, "snd_click"), clicks + 1);
        if (c.nextScene >= 0) {
            EXPECT_EQ(title->getState(), SScene::STATE_HIDE_ANIMATION);
            EXPECT_TRUE(game.runUntilScene(c.nextScene, 30));
            EXPECT_TRUE(game.host.app.openedUrls.empty());
        } else {
            game.frames(30);
            EXPECT_EQ(game.sceneCode(), ScenesCodes::SCENE_INTRO_MAIN);
            EXPECT_EQ(title->getState(), SScene::STATE_NORMAL);
            const std::string url = c.url != nullptr ? c.url : ScenesManager::policyUrl();
            EXPECT_EQ(game.host.app.openedUrls, std::vector<std::string>{url});
        }
    }
}

// After a handled tap, releases are ignored for 10 frames: a landscape tap right after opening the
// store page does nothing, one after the pause opens the chapters.
TEST(IntroMain, ATapWithinTenFramesOfAHandledOneDoesNothing) {
    GameHarness game;
    IntroMain* title = reachTitle(game);
    ASSERT_NE(title, nullptr);
    const Vector2 games = slotCentre(title, 6);
    game.tap(games.x, games.y);
    game.tap(400.0f, 420.0f);
    game.tap(games.x, games.y);
    EXPECT_EQ(game.host.app.openedUrls.size(), 1u);
    EXPECT_EQ(title->getState(), SScene::STATE_NORMAL);
    game.frames(IntroMain::RELEASE_TIMEOUT);
    game.tap(400.0f, 420.0f);
    EXPECT_TRUE(game.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 30));
}

// A finger that goes down on a button and leaves it before it is lifted is a tap on the landscape.
TEST(IntroMain, APressThatSlidesOffAButtonIsATapOnTheLandscape) {
    GameHarness game;
    IntroMain* title = reachTitle(game);
    ASSERT_NE(title, nullptr);
    const Vector2 settings = slotCentre(title, 1);
    game.press(settings.x, settings.y);
    game.moveTo(settings.x - 80.0f, settings.y + 40.0f);
    game.release(settings.x - 80.0f, settings.y + 40.0f);
    EXPECT_TRUE(game.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 30));
}

TEST(IntroMain, TheBackKeyQuitsWithTeardown) {
    GameHarness game;
    ASSERT_NE(reachTitle(game), nullptr);
    game.back();
    EXPECT_TRUE(game.host.app.quitRequested);
    EXPECT_EQ(game.sceneCode(), ScenesCodes::SCENE_INTRO_MAIN); // not back to the logo
    game.stop();
    EXPECT_EQ(game.scenes().getScene(), nullptr);
}

// The title picture is the region that the language's text "tarnfell_image" names; a title built
// after a change of language shows that language's picture.
TEST(IntroMain, TheTitlePictureIsTheOneTheLanguageNames) {
    GameHarness game;
    ASSERT_NE(reachTitle(game), nullptr);
    auto& resources = *game.game().resourcesManager;
    for (const std::string& lang : ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        bool textsIn = false;
        const auto handle = resources.textsProvider->onTextsLoadedAction.add([&] { textsIn = true; });
        game.game().settingsManager->langCode = lang;
        resources.reloadTexts();
        game.runUntil([&] { return textsIn; }, 30);
        resources.textsProvider->onTextsLoadedAction.remove(handle);
        ASSERT_TRUE(textsIn);
        game.scenes().setScene(ScenesCodes::SCENE_INTRO_MAIN);
        ASSERT_TRUE(game.runUntilScene(ScenesCodes::SCENE_INTRO_MAIN, 30));
        const std::string region = resources.getText("tarnfell_image");
        EXPECT_NE(region, "tarnfell_image");
        const auto& title = *game.scenes().sceneAs<IntroMain>()->getSceneResources().title;
        ASSERT_NE(title.getFrameSettings(0), nullptr) << region << " is not in the atlas";
        EXPECT_EQ(title.getFrameSettings(0)->textureName, region);
        game.frames(1);
        const auto drawn = quadsOf(game.host.device, title, 0);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].centre().x, 397.0f, 0.01f);
        EXPECT_NEAR(drawn[0].centre().y, 80.0f, 0.01f);
    }
}

// Each pet's pupils wander between (0, 0) and its second point, and are drawn shifted by that offset
// from where the armature places them.
TEST(IntroMain, PupilsWanderBetweenTheirTwoPointsAndShiftTheDrawnPupil) {
    Math::seed(11);
    GameHarness game;
    IntroMain* title = reachTitle(game);
    ASSERT_NE(title, nullptr);
    struct Pet {
        const char* part;
        Vector2 far;    // the second pupil point
        Vector2 origin; // where the scene draws the armature
        com::velk::core::graphics::ArmatureComponent* component;
        com::velk::core::misc::EyeAnimation* eye;
        float reached = 0.0f; // the largest share of the way to `far` seen
    };
    Pet pets[] = {
        {"varod_eye_point", {6.0f, -3.0f}, {197.0f, 570.0f}, title->getVarodAnimation(),
         &title->getVarodAnimation()->eyeAnimation},
        {"zuvu_eye_point", {-8.0f, -3.0f}, {646.0f, 592.0f}, title->getZuvuAnimation(),
         &title->getZuvuAnimation()->eyeAnimation},
    };
    const auto& res = title->getSceneResources();
    com::velk::core::graphics::SimpleSprite pupils[] = {{res.atlasData, "varod_eye_point", 1, 1},
                                                         {res.atlasData, "zuvu_eye_point", 1, 1}};
    for (int frame = 0; frame < 1500; ++frame) {
        game.frames(1);
        for (int k = 0; k < 2; ++k) {
            Pet& pet = pets[k];
            const Vector2 p = pet.eye->pointPosition;
            // On the segment from (0, 0) to the far point.
            const float share = p.x / pet.far.x;
            EXPECT_NEAR(p.y, share * pet.far.y, 1e-3f);
            EXPECT_GE(share, -1e-4f);
            EXPECT_LE(share, 1.0f + 1e-4f);
            pet.reached = std::max(pet.reached, share);
            if (frame % 50 != 0) {
                continue;
            }
            const auto placed = pet.component->getPosition(pet.part, {1.0f, 1.0f});
            const Vector2 expected{pet.origin.x + placed.x + p.x, pet.origin.y + placed.y + p.y};
            bool found = false;
            for (const auto& q : quadsOf(game.host.device, pupils[k], 0)) {
                found = found || (std::fabs(q.centre().x - expected.x) < 0.05f &&
                                  std::fabs(q.centre().y - expected.y) < 0.05f);
            }
            EXPECT_TRUE(found) << pet.part << " at frame " << frame;
        }
    }
    EXPECT_GT(pets[0].reached, 0.95f);
    EXPECT_GT(pets[1].reached, 0.95f);
}

// The title's pictures are needed: without them the game ends with one line rather than staying black.
TEST(IntroMain, BrokenPicturesEndTheGameWithOneLine) {
    LogCapture log;
    IntroSceneRun run;
    run.host.data.put("Images/introMain/images.json", "{ broken");
    run.start(ScenesCodes::SCENE_INTRO_MAIN);
    run.frames(30);
    EXPECT_FALSE(run.scenes->getScene()->isInitialized());
    EXPECT_TRUE(run.host.device.draws().empty());
    EXPECT_EQ(log.count("Scene atlas did not load: introMain/images; the game cannot go on"), 1);
    EXPECT_TRUE(run.host.app.quitRequested);
}

// The pets are decoration: one whose data is missing or broken is left out, with one line, and the
// title shows with the other.
TEST(IntroMain, BrokenPetDataLeavesThatPetOut) {
    struct Case {
        const char* file;
        bool remove;
        bool varodShown;
    };
    const Case cases[] = {{"Animations/introVarod_ske.json", false, false},
                          {"Animations/introZuvu_ske.json", false, true},
                          {"Animations/introVarod_ske.json", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << (c.remove ? " missing" : " broken"));
        LogCapture log;
        IntroSceneRun run;
        if (c.remove) {
            run.host.data.hide(c.file);
        } else {
            run.host.data.put(c.file, "{ broken");
        }
        run.start(ScenesCodes::SCENE_INTRO_MAIN);
        run.frames(30);
        auto* title = run.scenes->sceneAs<IntroMain>();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->isInitialized());
        EXPECT_FALSE(run.host.device.draws().empty());
        EXPECT_EQ(title->getVarodAnimation()->armature() != nullptr, c.varodShown);
        EXPECT_EQ(title->getZuvuAnimation()->armature() != nullptr, !c.varodShown);
        // One line for the pet (this bare run also lacks the common pictures and texts).
        EXPECT_EQ(log.count("Animations/"), 1);
        EXPECT_EQ(log.count(c.file), 1);
        EXPECT_FALSE(run.host.app.quitRequested);
    }
}
