/*
 * Runs the real game through its scenes and levels and fails for every log line that reports a
 * missing picture, text, sound or data file. The game logs such a gap and goes on, so the tests
 * watch the log rather than a return value. The log capture is created before the game, so that
 * lines from start-up count too. Data is often asked for only when something is drawn, which is
 * why the tests let frames run, scroll through the panoramas and open the mini-games before they
 * read the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

using com::velk::quillmoor::managers::ResourcesManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::testing::GameHarness;
using com::velk::testing::LogCapture;

namespace {

// Lines through which the game reports a data item it asked for and did not find.
const char* const MISSING[] = {"Incorrect texture", "Missing text", "Missing sound", "Cannot read data file",
                               "Cannot decode", "Incorrect"};

// Collects the lines that contain one of the markers, in log order. A line is taken once even when
// several match: "Incorrect texture" also contains "Incorrect", and the break stops the second
// hit.
std::vector<std::string> missingLines(const LogCapture& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines) {
        for (const char* m : MISSING) {
            if (line.find(m) != std::string::npos) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}

} // namespace

// Every scene of the shell, drawn in every language, finds every picture, text and sound it asks for.
TEST(DataCoverage, EverySceneInEveryLanguageFindsItsData) {
    const int scenes[] = {ScenesCodes::SCENE_INTRO_MAIN,    ScenesCodes::SCENE_MENU_CHAPTERS, ScenesCodes::SCENE_MENU_SETTINGS,
                          ScenesCodes::SCENE_INTRO_ABOUT,   ScenesCodes::SCENE_INTRO_RATE,    ScenesCodes::SCENE_INTRO_WELCOME,
                          ScenesCodes::SCENE_INTRO_END,     ScenesCodes::SCENE_GAME};
    // A new game for every language, so nothing loaded for one can hide a gap in the next.
    for (const std::string& lang : ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness game;
        // The stored language has to be in place before the start, when the game picks its texts.
        game.host.prefs.setString("langCode", lang);
        game.start();
        ASSERT_TRUE(game.runUntilScene(ScenesCodes::SCENE_INTRO_LOGO, 300)) << "the common resources never loaded";
        // Without this check a language that was not taken up would go unnoticed, and the run
        // would test another one under its name.
        ASSERT_EQ(game.game().resourcesManager->langCode, lang);
        for (int code : scenes) {
            game.scenes().setScene(code);
            // An expectation, not an assertion, so one scene that never gets ready does not keep
            // the others from being visited.
            EXPECT_TRUE(game.runUntilScene(code, 120)) << "scene " << code << " never became ready";
            game.frames(30);
        }
        // Adds a failure for each line, so one run names all the gaps instead of stopping at the
        // first.
        for (const auto& line : missingLines(log)) {
            ADD_FAILURE() << line;
        }
    }
}

// The circus, swept across and with every one of its mini-games opened and every sound it plays asked
// for, finds all of its data.
TEST(DataCoverage, TheCircusFindsItsData) {
    LogCapture log;
    GameHarness game;
    game.start();
    // The settings manager is null until the game has loaded far enough, and the level can be
    // chosen only through it.
    ASSERT_TRUE(game.runUntil([&] { return game.game().settingsManager != nullptr; }, 300));
    // Chosen before the switch, because the game scene builds the level that is active when it
    // opens.
    game.game().settingsManager->activeLevel = 2;
    game.scenes().setScene(ScenesCodes::SCENE_GAME);
    ASSERT_TRUE(game.runUntilScene(ScenesCodes::SCENE_GAME, 300));
    auto* scene = game.scenes().sceneAs<com::velk::quillmoor::scenes::game::Game>();
    ASSERT_NE(scene, nullptr);
    // The scene can be ready before its level is, so the level is waited for separately before it
    // is fetched and cast.
    ASSERT_TRUE(game.runUntil([&] { return scene->isLevelReady(); }, 300));
    game.frames(30);
    // The cast gives null when another level was opened, so the test cannot sweep the wrong one by
    // mistake.
    auto* circus = dynamic_cast<com::velk::quillmoor::scenes::game::level2::Level2*>(scene->getLevel());
    ASSERT_NE(circus, nullptr);
    // A sweep across the whole panorama, so every element draws.
    const float start = scene->getLevelBaseX();
    // Each drag pulls the picture 500 pixels to the left in 6 steps, which must raise the base x.
    // The loop goes on until it has grown by 5350.
    while (scene->getLevelBaseX() < start + 5350.0f) {
        const float before = scene->getLevelBaseX();
        game.drag(700, 620, 200, 620, 6);
        game.frames(2);
        // An assertion, because a panorama that is stuck would otherwise keep the loop running
        // without end.
        ASSERT_GT(scene->getLevelBaseX(), before) << "the panorama does not scroll";
    }
    // Every game gets 30 frames to draw and is closed before the next one opens.
    for (int id = 0; id <= 6; ++id) {
        circus->miniGames->openGame(id);
        game.frames(30);
        scene->closeMiniGame();
        game.frames(3);
    }
    auto* sounds = scene->gameSounds;
    ASSERT_NE(sounds, nullptr);
    // Asked for by name, since playing the level here would not trigger them all. An unknown one
    // shows up as a log line, not as an error from the call.
    for (const char* id :
         {"snd_lion_1", "snd_lion_2", "snd_lion_3", "snd_clown_01", "snd_clown_02", "snd_kid_cry", "snd_buster",
          "snd_prison_door", "snd_pump", "snd_balloon_pop", "snd_throw", "snd_gun_shot", "snd_fire_matches",
          "snd_scissors", "snd_monkey", "snd_monkey_1", "snd_monkey_2", "snd_monkey_3", "snd_monkey_jump",
          "snd_elephant", "snd_pop", "snd_powerup", "snd_click", "snd_unlock", "snd_rotate", "snd_door_shake",
          "snd_item_pick", "snd_item_jump", "snd_item_drop_down", "snd_key_pick", "snd_key_drop_down", "snd_jump1",
          "snd_jump2", "snd_diesel_1", "snd_diesel_2", "snd_diesel_3", "snd_zuvu_1", "snd_zuvu_2", "snd_zuvu_3",
          "snd_oops_1", "snd_oops_2", "snd_oops_3", "snd_complete", "snd_swap_01", "snd_swap_02", "snd_code_click",
          "snd_code_unlock", "snd_music_in", "snd_music_out"}) {
        sounds->playSound(id, false);
    }
    game.frames(5);
    for (const auto& line : missingLines(log)) {
        ADD_FAILURE() << line;
    }
}

// The shop, drawn in every language, finds every picture, sound and armature it asks for.
TEST(DataCoverage, ShopInEveryLanguageFindsItsData) {
    for (const std::string& lang : ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness game;
        game.host.prefs.setString("langCode", lang);
        game.start();
        ASSERT_TRUE(game.runUntilScene(ScenesCodes::SCENE_INTRO_LOGO, 300)) << "the common resources never loaded";
        // Set while the logo is showing, before the game scene is opened, so the scene starts with
        // the shop.
        game.game().settingsManager->activeLevel = 5;
        game.scenes().setScene(ScenesCodes::SCENE_GAME);
        EXPECT_TRUE(game.runUntilScene(ScenesCodes::SCENE_GAME, 120)) << "the shop never became ready";
        game.frames(30);
        for (const auto& line : missingLines(log)) {
            ADD_FAILURE() << line;
        }
    }
}

// The graveyard, drawn in every language along its whole panorama, finds every picture, sound and
// armature it asks for.
TEST(DataCoverage, GraveyardInEveryLanguageFindsItsData) {
    for (const std::string& lang : ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness game;
        game.host.prefs.setString("langCode", lang);
        game.start();
        ASSERT_TRUE(game.runUntilScene(ScenesCodes::SCENE_INTRO_LOGO, 300)) << "the common resources never loaded";
        game.game().settingsManager->activeLevel = 7;
        game.scenes().setScene(ScenesCodes::SCENE_GAME);
        EXPECT_TRUE(game.runUntilScene(ScenesCodes::SCENE_GAME, 120)) << "the graveyard never became ready";
        auto* scene = game.scenes().sceneAs<com::velk::quillmoor::scenes::game::Game>();
        ASSERT_NE(scene, nullptr);
        // Every part of the panorama on screen in turn.
        for (int x = 0; x < 6960; x += 800) {
            scene->levelX = static_cast<float>(x);
            game.frames(2);
        }
        for (const auto& line : missingLines(log)) {
            ADD_FAILURE() << line;
        }
    }
}
