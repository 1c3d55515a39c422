#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/IScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementsList.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SBasicLevel.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "support/standin/StandInLevel.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::game::Game;
namespace common = com::velk::quillmoor::scenes::game::common;
namespace standin = com::velk::quillmoor::scenes::game::standin;

namespace {

// The whole game with the generated data pack, switched straight to the game scene of a level.
Game* openLevel(com::velk::testing::GameHarness& h, int level) {
    h.start();
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    h.game().settingsManager->activeLevel = level;
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
    if (!h.runUntilScene(ScenesCodes::SCENE_GAME, 30)) {
        return nullptr;
    }
    h.frames(10);
    return h.scenes().sceneAs<Game>();
}

// The same with the stand-in level in place of the level's own class: the plain level the game scene
// is tested with, whatever the levels have become.
Game* openStandIn(com::velk::testing::GameHarness& h, int level) {
    h.start();
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    h.game().settingsManager->activeLevel = level;
    h.scenes().showScene(std::make_unique<Game>(&h.scenes(),
                                                [](Game* game, int levelId) {
                                                    return std::make_unique<standin::StandInLevel>(game, levelId);
                                                }),
                         ScenesCodes::SCENE_GAME);
    h.frames(10);
    return h.scenes().sceneAs<Game>();
}

// Lines through which the game reports data it asked for and did not find, or its own failures.
int troubleLines(const com::velk::testing::LogCapture& log) {
    return log.count("Incorrect") + log.count("Missing") + log.count("Cannot") + log.count("Game:") +
           log.count("MiniGameManager:");
}

} // namespace

TEST(GameInTheApp, StandInLevelScrollsWrapsAndOpensItsMiniGameByMouse) {
    com::velk::testing::LogCapture log;
    com::velk::testing::GameHarness h;
    Game* game = openStandIn(h, 2);
    ASSERT_NE(game, nullptr);
    auto* level = dynamic_cast<common::SBasicLevel*>(game->getLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(game->totalLength, 3780);

    // The first box stands across the seam at level x -60, i.e. 3720: dragged to the right it comes in.
    const common::SElement* seamBox = level->getElements()->findElement(1);
    ASSERT_NE(seamBox, nullptr);
    const float start = game->getLevelBaseX();
    h.drag(200, 300, 500, 300, 6);
    h.frames(60);
    EXPECT_LT(game->getLevelBaseX(), start - 300.0f);
    EXPECT_GT(game->getDrawX(seamBox->getX()), 0);
    EXPECT_LT(game->getDrawX(seamBox->getX()), com::velk::quillmoor::GameManager::GAME_WIDTH);
    // Stored wrapped into the panorama, though the live position went below 0.
    const int stored = h.game().settingsManager->getState(2, SettingsManager::STATE_LEVEL_X);
    EXPECT_GE(stored, 0);
    EXPECT_LT(stored, 3780);

    // The puzzle box (level x 1150) opens a mini-game; a tap beside it closes it again.
    int boxX = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        boxX = game->getDrawX(1150) + 70;
        const int off = boxX - 400;
        if (off > -250 && off < 250) {
            break;
        }
        h.drag(400.0f + static_cast<float>(std::clamp(off, -300, 300)), 300, 400, 300, 6);
        h.frames(60);
    }
    ASSERT_GT(boxX, 100);
    ASSERT_LT(boxX, 700);
    h.tap(static_cast<float>(boxX), 440);
    EXPECT_TRUE(game->getMiniGameManager()->isActive());
    h.tap(50, 600);
    EXPECT_FALSE(game->getMiniGameManager()->isActive());

    h.back();
    EXPECT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 60));
    EXPECT_EQ(troubleLines(log), 0);
}

TEST(GameInTheApp, LevelsFourToSevenOpenAndLeaveCleanly) {
    for (int level = 4; level <= 7; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        com::velk::testing::LogCapture log;
        com::velk::testing::GameHarness h;
        Game* game = openLevel(h, level);
        ASSERT_NE(game, nullptr);
        h.drag(600, 300, 200, 300, 8);
        h.frames(5);
        h.back();
        EXPECT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 60));
        EXPECT_EQ(h.game().settingsManager->getState(level, SettingsManager::STATE_LEVEL_STARTED), 2);
        EXPECT_EQ(troubleLines(log), 0);
    }
}

// A level whose own atlas is missing says so in one line naming the level and the atlas, and the game
// ends rather than show a broken level: the line stays on the screen for a few seconds, with nothing
// to tap, then the run ends as failed.
TEST(GameInTheApp, ALevelWhoseAtlasIsMissingSaysWhichAndTheGameEnds) {
    struct Case {
        int level;
        const char* atlas;
    };
    const Case cases[] = {{1, "level1_0/images"},        {2, "level2_miniGames/images"},
                          {3, "level3_0/images"},        {4, "level4_1/images"},
                          {5, "level5_0/images"},        {6, "level6_miniGames/images"},
                          {7, "level7_0/images"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        com::velk::testing::LogCapture log;
        com::velk::testing::GameHarness h;
        h.host.data.hide(std::string("Images/") + c.atlas + ".json");
        openLevel(h, c.level);
        h.frames(30);
        EXPECT_EQ(log.count("Level " + std::to_string(c.level) + ": the atlas " + c.atlas +
                            " did not load, the level cannot start; the game cannot go on"),
                  1);
        EXPECT_TRUE(h.host.app.failed);
        EXPECT_FALSE(h.host.app.quitRequested);
        // The line in the default font's glyphs, two triangles a glyph, over the black screen.
        std::size_t glyphVertices = 0;
        for (const auto& draw : h.host.device.draws()) {
            glyphVertices += draw.texVertices.size();
        }
        EXPECT_GE(glyphVertices, 6u * 40u);
        h.tap(400, 320);
        EXPECT_TRUE(h.runUntil([&] { return h.host.app.quitRequested; },
                               static_cast<int>(com::velk::quillmoor::managers::ResourcesManager::FAILURE_SECONDS * 30)));
    }
}

// A level whose armature files are all missing still comes up: each creature is left out with the one
// line naming its file, and the level draws, scrolls and takes input.
TEST(GameInTheApp, ALevelWhoseArmatureFilesAreMissingComesUpWithoutThem) {
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The level's own armatures and the shared cats'.
        std::vector<std::string> files;
        const std::string own = "level" + std::to_string(level);
        for (const auto& entry : std::filesystem::directory_iterator(std::string(QM_DATA_DIR) + "/Animations")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("game") || name.starts_with(own)) {
                files.push_back("Animations/" + name);
            }
        }
        ASSERT_GE(files.size(), 2u);
        com::velk::testing::LogCapture log;
        com::velk::testing::GameHarness h;
        for (const std::string& file : files) {
            h.host.data.hide(file);
        }
        h.start();
        ASSERT_TRUE(h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300));
        h.game().settingsManager->activeLevel = level;
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(h.runUntil(
            [&] {
                Game* g = h.scenes().sceneAs<Game>();
                return g != nullptr && g->isLevelReady();
            },
            600));
        h.frames(1);
        EXPECT_FALSE(h.host.device.draws().empty());
        h.drag(600, 300, 200, 300, 8);
        h.tap(400, 400);
        h.frames(30);
        for (const std::string& file : files) {
            EXPECT_EQ(log.count(file), 1) << file;
        }
        EXPECT_EQ(log.count("rmature"), 0) << testing::PrintToString(log.lines);
        EXPECT_EQ(log.count("cannot go on"), 0);
        EXPECT_FALSE(h.host.app.quitRequested);
    }
}

// A stored place or amount far outside what the level can hold (the largest numbers a store can give)
// is read into its range with one line as the level comes up, and kept so; the level plays on it
// (level 3 with its stone out, where the stone's place is drawn every frame).
TEST(GameInTheApp, StoredPlacesOutOfRangeAreReadIntoItWithOneLine) {
    namespace g = com::velk::quillmoor::scenes::game;
    struct Case {
        int level;
        int slot;
        int low;
        int high;
        std::vector<std::pair<int, int>> alsoStored;
    };
    const Case cases[] = {
        {2, g::level2::Level2Constants::STATE_BOX1_WHEEL_ROTATION, 0, 360, {}},
        {3, g::level3::Level3Constants::STATE_STONE_X, 0, 5089, {{g::level3::Level3Constants::STATE_STONE_SEARCHED, 1}}},
        {4, g::level4::Level4Constants::STATE_PTERO_EGG_X, 0, 6639, {{g::level4::Level4Constants::STATE_PTERO_EGG_SEARCHED, 1}}},
        {5, g::level5::Level5Constants::STATE_CART_POSITION, 1, 5390, {}},
        {6, g::level6::Level6Constants::STATE_BOTTLE_PAPER_Y, 0, 258, {}},
    };
    for (const Case& c : cases) {
        for (const int stored : {INT_MIN, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " slot " << c.slot << " = " << stored);
            com::velk::testing::LogCapture log;
            com::velk::testing::GameHarness h;
            const std::string p = "level_" + std::to_string(c.level) + "_state";
            h.host.prefs.setInt(p + std::to_string(SettingsManager::STATE_LEVEL_STARTED), 2);
            h.host.prefs.setInt(p + std::to_string(c.slot), stored);
            for (const auto& [slot, value] : c.alsoStored) {
                h.host.prefs.setInt(p + std::to_string(slot), value);
            }
            Game* game = openLevel(h, c.level);
            ASSERT_NE(game, nullptr);
            ASSERT_TRUE(h.runUntil([&] { return game->isLevelReady(); }, 600));
            h.drag(600, 300, 200, 300, 8);
            h.frames(30);
            EXPECT_EQ(log.count(std::to_string(stored)), 1);
            const int read = h.game().settingsManager->getState(c.level, c.slot);
            EXPECT_GE(read, c.low);
            EXPECT_LE(read, c.high);
        }
    }
}

TEST(GameInTheApp, ALevelLeftForTheChapterMenuKeepsNoneOfItsPictures) {
    com::velk::testing::GameHarness h;
    h.start();
    ASSERT_TRUE(h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300));
    auto toMenu = [&] {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        return h.runUntil([&] {
            auto* menu = h.scenes().sceneAs<com::velk::quillmoor::scenes::IScene>();
            return h.sceneCode() == ScenesCodes::SCENE_MENU_CHAPTERS && menu != nullptr && menu->isInitialized();
        });
    };
    ASSERT_TRUE(toMenu());
    h.frames(5);
    const std::size_t atMenu = h.host.device.liveTextureBytes();
    ASSERT_GT(atMenu, 0u);
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        h.game().settingsManager->activeLevel = level;
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(h.runUntil([&] {
            auto* game = h.scenes().sceneAs<Game>();
            return game != nullptr && game->isLevelReady();
        }));
        EXPECT_GT(h.host.device.liveTextureBytes(), atMenu);
        ASSERT_TRUE(toMenu());
        h.frames(5);
        EXPECT_EQ(h.host.device.liveTextureBytes(), atMenu);
    }
}
