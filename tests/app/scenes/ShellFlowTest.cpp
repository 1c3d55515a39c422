#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "support/harness/GameHarness.h"
#include "support/harness/LevelPlaythrough.h"

using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::testing::GameHarness;

using com::velk::testing::playthrough::settleOn;
using com::velk::testing::playthrough::tapThrough;

// A new player goes from the loading screen to the first chapter and back to the chapter menu.
TEST(ShellFlow, LaunchToTheGameAndBack) {
    GameHarness game;
    game.start();
    ASSERT_EQ(game.sceneCode(), ScenesCodes::SCENE_INTRO_PRELOAD);
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_INTRO_LOGO));
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_INTRO_MAIN));
    ASSERT_TRUE(tapThrough(game, ScenesCodes::SCENE_INTRO_MAIN));
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_MENU_CHAPTERS));
    ASSERT_TRUE(tapThrough(game, ScenesCodes::SCENE_MENU_CHAPTERS));
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_INTRO_WELCOME));
    ASSERT_TRUE(tapThrough(game, ScenesCodes::SCENE_INTRO_WELCOME, 20));
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_GAME));
    EXPECT_GT(game.game().settingsManager->getState(1, SettingsManager::STATE_LEVEL_STARTED), 0);
    game.back();
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_MENU_CHAPTERS));
    // The started chapter is remembered in the store.
    game.frames(500);
    EXPECT_EQ(game.host.prefs.stored().count("level_1_state0"), 1u);
}

TEST(ShellFlow, TheDiscCloseSwitchesWithTheSeventhUpdate) {
    GameHarness game;
    game.start();
    ASSERT_TRUE(settleOn(game, ScenesCodes::SCENE_INTRO_MAIN));
    game.frames(60); // the opening disc has shrunk to nothing
    auto* title = game.scenes().sceneAs<SScene>();
    game.tap(static_cast<float>(GameManager::GAME_WIDTH / 2), 330.0f);
    ASSERT_EQ(title->getState(), SScene::STATE_HIDE_ANIMATION);
    // The disc grows past 0.6 in seven updates, the first in the frame of the release; the switch
    // comes with the seventh.
    int frames = 1;
    while (game.sceneCode() == ScenesCodes::SCENE_INTRO_MAIN && frames < 20) {
        game.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(game.sceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS);
}
