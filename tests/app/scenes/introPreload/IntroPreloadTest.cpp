#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introLogo/IntroLogo.h"
#include "app/scenes/introPreload/IntroPreload.h"
#include "app/scenes/introPreload/IntroSceneRun.h"
#include "app/scenes/introPreload/SceneResources.h"
#include "support/LogCapture.h"

using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introLogo::IntroLogo;
using com::velk::quillmoor::scenes::introPreload::IntroPreload;
using com::velk::testing::IntroSceneRun;
using com::velk::testing::LogCapture;
using com::velk::testing::quadsOf;

namespace {

IntroPreload* preloadOf(IntroSceneRun& run) {
    return run.scenes->sceneAs<IntroPreload>();
}

// Steps until the loading scene has its pictures; false when they never come.
bool untilReady(IntroSceneRun& run) {
    for (int i = 0; i < 20; ++i) {
        run.frames(1);
        if (preloadOf(run) != nullptr && preloadOf(run)->isInitialized()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Counted in updates of the ready scene: the splash shows for 60 of them, and the close waits for the
// common resources, starting in the first update after they are reported.
TEST(IntroPreload, ClosesAfterSixtySplashFramesOnceTheResourcesAreReady) {
    struct Case {
        int readyAfter; // updates of the ready scene before the resources are reported; -1: before it was ready
        int closesIn;   // the update in which the fade out starts
    };
    const Case cases[] = {{-1, 60}, {1, 60}, {10, 60}, {59, 60}, {60, 61}, {200, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readyAfter);
        IntroSceneRun run;
        run.start(ScenesCodes::SCENE_INTRO_PRELOAD);
        if (c.readyAfter < 0) {
            run.resources->onResourcesLoaded();
        }
        ASSERT_TRUE(untilReady(run));
        int updates = 1; // the frame that brought the pictures also updated the scene
        int closedIn = -1;
        while (updates <= 300 && closedIn < 0) {
            if (updates == c.readyAfter) {
                run.resources->onResourcesLoaded();
            }
            run.frames(1);
            ++updates;
            if (preloadOf(run)->getState() == SScene::STATE_HIDE_ANIMATION) {
                closedIn = updates;
            }
        }
        EXPECT_EQ(closedIn, c.closesIn);
        // A silent fade to black, then the logo, which opens from black.
        for (int i = 0; i < 25 && run.scenes->getSceneCode() == ScenesCodes::SCENE_INTRO_PRELOAD; ++i) {
            run.frames(1);
        }
        ASSERT_EQ(run.scenes->getSceneCode(), ScenesCodes::SCENE_INTRO_LOGO);
        IntroLogo* logo = run.scenes->sceneAs<IntroLogo>();
        for (int i = 0; i < 20 && !logo->isInitialized(); ++i) {
            run.frames(1);
        }
        ASSERT_TRUE(logo->isInitialized());
        EXPECT_EQ(logo->getFadeMode(), SScene::FADE_MODE_ALPHA);
        EXPECT_EQ(logo->getOverlayAlpha(), 1.0f);
    }
}

// The splash grows from half size towards full size, centred on (400, 320); the five dots light out
// from the left as the splash time runs down and stay out while the scene waits for the resources.
TEST(IntroPreload, SplashGrowsAndTheDotsGoOutFromTheLeft) {
    struct Case {
        int updates;
        std::array<int, 5> frames;
    };
    const Case cases[] = {{1, {0, 1, 1, 1, 1}},   {12, {0, 1, 1, 1, 1}},  {13, {0, 0, 1, 1, 1}}, {36, {0, 0, 0, 1, 1}},
                          {48, {0, 0, 0, 0, 1}},  {49, {0, 0, 0, 0, 0}},  {150, {0, 0, 0, 0, 0}}};
    IntroSceneRun run;
    run.start(ScenesCodes::SCENE_INTRO_PRELOAD);
    ASSERT_TRUE(untilReady(run));
    int updates = 1;
    const auto& res = preloadOf(run)->getSceneResources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updates);
        run.frames(c.updates - updates);
        updates = c.updates;
        const auto splash = quadsOf(run.host.device, *res.splash, 0);
        ASSERT_EQ(splash.size(), 1u);
        const float scale = 1.0f - 0.5f * std::pow(0.98f, static_cast<float>(c.updates));
        EXPECT_NEAR(splash[0].width(), scale * static_cast<float>(res.splash->getWidth()), 0.05f);
        EXPECT_NEAR(splash[0].centre().x, 400.0f, 0.01f);
        EXPECT_NEAR(splash[0].centre().y, 320.0f, 0.01f);

        std::array<int, 5> drawn{-1, -1, -1, -1, -1};
        for (int frame = 0; frame < 2; ++frame) {
            for (const auto& q : quadsOf(run.host.device, *res.point, frame)) {
                EXPECT_NEAR(q.topLeft.y, 600.0f, 0.01f);
                const float slot = (q.topLeft.x - 325.0f) / 30.0f;
                const int i = static_cast<int>(std::lround(slot));
                ASSERT_NEAR(slot, static_cast<float>(i), 0.01f);
                ASSERT_TRUE(i >= 0 && i < 5);
                EXPECT_EQ(drawn[static_cast<std::size_t>(i)], -1) << "dot " << i << " drawn twice";
                drawn[static_cast<std::size_t>(i)] = frame;
            }
        }
        EXPECT_EQ(drawn, c.frames);
    }
}

TEST(IntroPreload, LeavesTheResourcesEventWhenDestroyed) {
    struct Case {
        const char* when;
        bool reachLogo; // destroyed by the switch to the logo, else by teardown before any resources
    };
    for (const Case c : {Case{"switch to the logo", true}, Case{"teardown while loading", false}}) {
        SCOPED_TRACE(c.when);
        IntroSceneRun run;
        run.start(ScenesCodes::SCENE_INTRO_PRELOAD);
        EXPECT_FALSE(run.resources->onResourcesLoaded.empty());
        if (c.reachLogo) {
            run.resources->onResourcesLoaded();
            for (int i = 0; i < 200 && run.scenes->getSceneCode() != ScenesCodes::SCENE_INTRO_LOGO; ++i) {
                run.frames(1);
            }
            ASSERT_EQ(run.scenes->getSceneCode(), ScenesCodes::SCENE_INTRO_LOGO);
        } else {
            run.frames(5);
            run.stop();
            ASSERT_EQ(run.scenes->getScene(), nullptr);
        }
        EXPECT_TRUE(run.resources->onResourcesLoaded.empty());
        run.resources->onResourcesLoaded(); // reaches no destroyed scene
    }
}

// Pictures that do not load end the game with one line; the screen never shows half-built.
TEST(IntroPreload, AnAtlasThatFailsToLoadEndsTheGame) {
    LogCapture log;
    IntroSceneRun run;
    run.host.data.put("Images/introPreload/images.json", "{ not an atlas");
    run.start(ScenesCodes::SCENE_INTRO_PRELOAD);
    run.frames(10);
    run.resources->onResourcesLoaded();
    run.frames(120);
    EXPECT_EQ(run.scenes->getSceneCode(), ScenesCodes::SCENE_INTRO_PRELOAD);
    EXPECT_FALSE(preloadOf(run)->isInitialized());
    EXPECT_TRUE(run.host.device.draws().empty());
    EXPECT_EQ(log.count("Scene atlas did not load: introPreload/images; the game cannot go on"), 1);
    EXPECT_TRUE(run.host.app.quitRequested);
}
