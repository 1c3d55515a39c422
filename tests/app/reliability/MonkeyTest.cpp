// Random taps, drags, back presses, screen sizes and scene jumps through the whole headless game.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/IScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "core/misc/Math.h"
#include "support/harness/GameHarness.h"

using com::velk::core::misc::Math;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::testing::GameHarness;

namespace {

// A scene that has not come up after this many frames (with the screen shown) is stuck.
constexpr int STUCK_FRAMES = 900;

struct MonkeyRun {
    unsigned seed;
    int actions;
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

std::set<int> runMonkey(const MonkeyRun& run) {
    Math::seed(run.seed);
    GameHarness game;
    game.start();
    std::set<int> visited;
    std::uint64_t lastUp = game.host.frameNumber(); // the last frame with an initialized scene
    bool hidden = false;
    for (int action = 0; action < run.actions && game.host.running(); ++action) {
        const int what = pick(0, 99);
        if (what < 45) {
            game.tap(canvasX(), canvasY());
        } else if (what < 60) {
            game.drag(canvasX(), canvasY(), canvasX(), canvasY(), pick(1, 10));
        } else if (what < 66) {
            game.back();
        } else if (what < 72) {
            // Sizes from a minimised window to a tall phone and a wide desktop.
            static constexpr int SIZES[][2] = {{0, 0}, {1, 1}, {0, 720}, {320, 240}, {720, 1280}, {2560, 1080}, {1600, 1280}};
            const auto& size = SIZES[pick(0, 6)];
            game.host.app.width = size[0];
            game.host.app.height = size[1];
            hidden = size[0] == 0 || size[1] == 0;
        } else if (what < 76 && booted(game)) {
            // Jumps reach the scenes a random walk would take long to find, level 1 among them.
            game.scenes().setScene(pick(ScenesCodes::SCENE_INTRO_LOGO, ScenesCodes::SCENE_GAME));
        } else {
            game.frames(pick(1, 30));
        }
        const int code = game.sceneCode();
        auto* scene = game.scenes().sceneAs<com::velk::quillmoor::scenes::IScene>();
        if (scene != nullptr && scene->isInitialized()) {
            visited.insert(code);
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
    // A run that never left the loading screen tested nothing.
    EXPECT_GE(visited.size(), 3u) << "seed " << run.seed;
    game.stop();
    return visited;
}

} // namespace

TEST(Monkey, ShortRunsOfRandomInputThroughEveryScene) {
    std::set<int> visited;
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        visited.merge(runMonkey({seed, 1500}));
    }
    // Every scene came up at least once, level 1 (the game scene) among them.
    for (int code = ScenesCodes::SCENE_INTRO_PRELOAD; code <= ScenesCodes::SCENE_GAME; ++code) {
        EXPECT_EQ(visited.count(code), 1u) << "scene " << code << " never came up";
    }
}

// The long form: ctest -L monkey-long (not part of the default run).
TEST(Monkey, DISABLED_LongRunsOfRandomInputThroughEveryScene) {
    const char* runs = std::getenv("QM_MONKEY_RUNS");
    const int count = runs != nullptr && std::atoi(runs) > 0 ? std::atoi(runs) : 20;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 100u + static_cast<unsigned>(i);
        SCOPED_TRACE(seed);
        runMonkey({seed, 20000});
    }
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
