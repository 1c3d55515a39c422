// Random taps, drags, back presses, screen sizes and scene jumps through the whole headless game.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <typeinfo>
#include <set>
#include <string>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/IScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Math.h"
#include "platform/sdl/FilePreferences.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"
#include "support/harness/LevelMiniGames.h"

using com::velk::core::misc::Math;
using com::velk::platform::sdl::FilePreferences;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::testing::GameHarness;
namespace levels = com::velk::testing::levels;

namespace {

// A scene that has not come up after this many frames (with the screen shown) is stuck.
constexpr int STUCK_FRAMES = 900;
// The seven levels of the chapters menu.
constexpr int LEVELS = 7;
// Where a level's mini-game ids mostly lie; the rarer higher ones are the fuzzer's.
constexpr int LIKELY_MINI_GAME_IDS = 12;

struct MonkeyRun {
    unsigned seed;
    int actions;
    bool fileStore = false; // play on the desktop's file store instead of the memory one
};

// What a run really did, counted as it went.
struct MonkeyReport {
    int actionsRun = 0;
    std::uint64_t frames = 0;
    int backsSkipped = 0; // back presses not sent because the title would quit on them
    std::set<int> scenes;
    std::set<int> levels;     // levels that came up ready
    std::set<std::string> miniGames; // kinds of mini-game that opened
};

int pick(int from, int to) { // both ends included
    return from + static_cast<int>(Math::random() * static_cast<float>(to - from + 1)) % (to - from + 1);
}

float canvasX() { return Math::random() * static_cast<float>(GameManager::GAME_WIDTH > 0 ? GameManager::GAME_WIDTH : 800); }
float canvasY() { return Math::random() * 640.0f; }

// Scenes are only jumped to once the shell's common resources are in, as the title would allow.
bool booted(GameHarness& game) {
    auto& gm = game.game();
    return gm.settingsManager && gm.resourcesManager && gm.resourcesManager->isReady();
}

// A folder removed with the run.
struct StoreDir {
    std::filesystem::path path;
    StoreDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-monkey-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~StoreDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

MonkeyReport runMonkey(const MonkeyRun& run) {
    Math::seed(run.seed);
    MonkeyReport report;
    StoreDir dir;
    std::optional<FilePreferences> fileStore;
    GameHarness game;
    if (run.fileStore) {
        fileStore.emplace(dir.path.string());
        game.host.useStore(*fileStore);
    }
    game.start();
    std::uint64_t lastUp = game.host.frameNumber(); // the last frame with an initialized scene
    bool hidden = false;
    for (int action = 0; action < run.actions; ++action) {
        const int what = pick(0, 99);
        if (what < 45) {
            game.tap(canvasX(), canvasY());
        } else if (what < 60) {
            game.drag(canvasX(), canvasY(), canvasX(), canvasY(), pick(1, 10));
        } else if (what < 66) {
            // The title quits on back: the monkey stays inside the game.
            if (game.sceneCode() == ScenesCodes::SCENE_INTRO_MAIN) {
                ++report.backsSkipped;
                game.frames(1);
            } else {
                game.back();
            }
        } else if (what < 72) {
            // Sizes from a minimised window to a tall phone and a wide desktop.
            static constexpr int SIZES[][2] = {{0, 0}, {1, 1}, {0, 720}, {320, 240}, {720, 1280}, {2560, 1080}, {1600, 1280}};
            const auto& size = SIZES[pick(0, 6)];
            game.host.app.width = size[0];
            game.host.app.height = size[1];
            hidden = size[0] == 0 || size[1] == 0;
        } else if (what < 82 && booted(game)) {
            // Jumps reach what a random walk would take long to find: every level, and in a level its
            // puzzles, which random taps seldom open.
            auto* level = game.scenes().sceneAs<Game>();
            if (level != nullptr && level->isLevelReady() && !level->getMiniGameManager()->isActive() && pick(0, 3) != 0) {
                levels::openMiniGame(*level, pick(0, LIKELY_MINI_GAME_IDS - 1));
                game.frames(1);
            } else if (pick(0, 1) == 0) {
                game.game().settingsManager->activeLevel = pick(1, LEVELS);
                game.scenes().setScene(ScenesCodes::SCENE_GAME);
            } else {
                game.scenes().setScene(pick(ScenesCodes::SCENE_INTRO_LOGO, ScenesCodes::SCENE_GAME));
            }
        } else {
            game.frames(pick(1, 30));
        }
        if (!game.host.running()) {
            ADD_FAILURE() << "the game ended (seed " << run.seed << ", action " << action << ")";
            break;
        }
        ++report.actionsRun;
        const int code = game.sceneCode();
        auto* scene = game.scenes().sceneAs<com::velk::quillmoor::scenes::IScene>();
        if (scene != nullptr && scene->isInitialized()) {
            report.scenes.insert(code);
        }
        if (auto* level = game.scenes().sceneAs<Game>(); level != nullptr && level->isLevelReady()) {
            report.levels.insert(level->levelId);
            if (auto* games = level->getMiniGameManager(); games != nullptr && games->isActive()) {
                const auto& open = *games->getActiveGame();
                report.miniGames.insert(typeid(open).name());
            }
        }
        if (hidden || (scene != nullptr && scene->isInitialized())) {
            lastUp = game.host.frameNumber();
        }
        EXPECT_LT(game.host.frameNumber() - lastUp, static_cast<std::uint64_t>(STUCK_FRAMES)) << "scene " << code << " never came up (seed " << run.seed << ", action " << action << ")";
        if (game.host.frameNumber() - lastUp >= static_cast<std::uint64_t>(STUCK_FRAMES)) {
            break;
        }
        // Restore a visible screen now and then so that every scene gets drawn.
        if (hidden && pick(0, 9) == 0) {
            game.host.app.width = 1600;
            game.host.app.height = 1280;
            hidden = false;
        }
    }
    report.frames = game.host.frameNumber();
    game.stop();
    // Every announced action ran, each at least a frame long.
    EXPECT_EQ(report.actionsRun, run.actions) << "seed " << run.seed;
    EXPECT_GE(report.frames, static_cast<std::uint64_t>(report.actionsRun)) << "seed " << run.seed;
    // A run that never left the loading screen tested nothing.
    EXPECT_GE(report.scenes.size(), 3u) << "seed " << run.seed;
    if (run.fileStore) {
        // What the run left on the disk reads back whole.
        com::velk::testing::LogCapture log;
        FilePreferences back(dir.path.string());
        SettingsManager settings(back);
        EXPECT_TRUE(std::filesystem::exists(dir.path / FilePreferences::FILE_NAME)) << "seed " << run.seed;
        EXPECT_EQ(log.count("Preferences"), 0) << "seed " << run.seed;
    }
    std::printf("monkey seed %u%s: %d actions, %llu frames, %zu scenes, %zu levels, %zu mini-games, %d back presses on the title skipped\n",
                run.seed, run.fileStore ? " (file store)" : "", report.actionsRun,
                static_cast<unsigned long long>(report.frames), report.scenes.size(), report.levels.size(),
                report.miniGames.size(), report.backsSkipped);
    return report;
}

} // namespace

TEST(Monkey, ShortRunsOfRandomInputThroughEveryScene) {
    std::set<int> scenes;
    std::set<int> levels;
    std::set<std::string> miniGames;
    for (const MonkeyRun& run : {MonkeyRun{1u, 1500}, MonkeyRun{2u, 1500}, MonkeyRun{3u, 1500, true}}) {
        SCOPED_TRACE(run.seed);
        MonkeyReport report = runMonkey(run);
        scenes.merge(report.scenes);
        levels.merge(report.levels);
        miniGames.merge(report.miniGames);
    }
    // Every scene came up at least once, and every level in the game scene.
    for (int code = ScenesCodes::SCENE_INTRO_PRELOAD; code <= ScenesCodes::SCENE_GAME; ++code) {
        EXPECT_EQ(scenes.count(code), 1u) << "scene " << code << " never came up";
    }
    for (int level = 1; level <= LEVELS; ++level) {
        EXPECT_EQ(levels.count(level), 1u) << "level " << level << " never came up";
    }
    EXPECT_GE(miniGames.size(), static_cast<std::size_t>(2 * LEVELS)) << "hardly any mini-game was opened";
}

// The long form: ctest -L monkey-long (not part of the default run).
TEST(Monkey, DISABLED_LongRunsOfRandomInputThroughEveryScene) {
    const int count = com::velk::testing::positiveFromEnvironment("QM_MONKEY_RUNS", 20);
    // Several processes can share the long run, each from its own first seed.
    const unsigned firstSeed = static_cast<unsigned>(com::velk::testing::positiveFromEnvironment("QM_MONKEY_FIRST_SEED", 100));
    std::uint64_t frames = 0;
    int actions = 0;
    std::set<int> levels;
    std::set<std::string> miniGames;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = firstSeed + static_cast<unsigned>(i);
        SCOPED_TRACE(seed);
        MonkeyReport report = runMonkey({seed, 20000, i % 2 == 1});
        frames += report.frames;
        actions += report.actionsRun;
        levels.merge(report.levels);
        miniGames.merge(report.miniGames);
    }
    std::printf("monkey long run: %d runs, %d actions, %llu frames, %zu mini-games\n", count, actions,
                static_cast<unsigned long long>(frames), miniGames.size());
    ::testing::Test::RecordProperty("frames", std::to_string(frames));
    EXPECT_EQ(actions, count * 20000);
    EXPECT_GE(frames, static_cast<std::uint64_t>(actions));
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(LEVELS));
    EXPECT_GE(miniGames.size(), static_cast<std::size_t>(4 * LEVELS));
}

// The settings menu built before start-up has made the managers (a scene jump the monkey once made)
// must not read the missing settings.
TEST(Monkey, SettingsMenuBuiltBeforeStartUpFinishes) {
    com::velk::testing::GameHarness game;
    game.start();
    game.scenes().setScene(com::velk::quillmoor::scenes::ScenesCodes::SCENE_MENU_SETTINGS);
    game.frames(5);
    EXPECT_EQ(game.sceneCode(), com::velk::quillmoor::scenes::ScenesCodes::SCENE_MENU_SETTINGS);
}
