// A level opened on a hostile save: random values in its slots, arrays of any length the store admits,
// any inventory; then random taps, drags and back presses, and every one of its mini-games opened.
// One headless game serves all inputs (a level per input), as a player's game moves between levels.
// The data pack does not change between inputs, only the stored state does: its files and decoded
// pictures are kept after their first read, so an input pays for playing, not for decoding.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/IScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "platform/PngImage.h"
#include "support/harness/GameHarness.h"
#include "support/harness/LevelMiniGames.h"

namespace fz = com::velk::fuzz;
namespace levels = com::velk::testing::levels;
using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::IScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::testing::GameHarness;

namespace {

constexpr int LEVELS = 7;
// Frames of random play a level gets at most, mini-games included.
constexpr int PLAY_FRAMES = 300;
constexpr int SCENE_FRAMES = 900;

// The input read front to back; zeros once it runs out.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool more() const { return at < size; }
    int byte() { return at < size ? data[at++] : 0; }
    int below(int n) { return byte() % n; }
    float unit() { return static_cast<float>(byte()) / 255.0f; }
    // Mostly the numbers a level's tables and counters meet at their edges, sometimes any.
    int value() {
        static constexpr int EDGES[] = {0, 1, 2, 3, -1, -2, 4, 5, 7, 8, 9, 10, 15, 16, 20, 99, 100, 255, 256, 1000,
                                        -1000, INT_MAX, INT_MIN, INT_MAX - 1};
        const int pick = byte();
        if (pick < 200) {
            return EDGES[pick % (sizeof EDGES / sizeof EDGES[0])];
        }
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            v = static_cast<int>((static_cast<unsigned>(v) << 8) | static_cast<unsigned>(byte()));
        }
        return v;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

std::unique_ptr<GameHarness> game;

bool sceneUp(int code) {
    auto* scene = game->scenes().sceneAs<IScene>();
    return game->sceneCode() == code && scene != nullptr && scene->isInitialized();
}

void boot() {
    game = std::make_unique<GameHarness>(1600, 1280, QM_DATA_DIR);
    game->host.data.keepReads(true);
    game->start();
    if (!game->runUntil([] { return game->game().settingsManager != nullptr && sceneUp(ScenesCodes::SCENE_INTRO_MAIN); },
                        SCENE_FRAMES)) {
        std::abort(); // the game never reached its title on a good data pack
    }
}

void writeHostileState(Reader& in, SettingsManager& settings, int level) {
    for (int n = in.below(48); n > 0; --n) {
        settings.setState(level, in.below(SettingsManager::STATES_COUNT), in.value());
    }
    for (int n = in.below(12); n > 0; --n) {
        const int id = in.below(SettingsManager::ARR_STATES_COUNT);
        // The store admits arrays up to its bound; longer ones are dropped as it is read.
        const int length = in.byte() >= 128 ? in.below(SettingsManager::MAX_ARR_LENGTH + 1) : in.below(12);
        auto values = std::make_shared<std::vector<int>>();
        for (int i = 0; i < length; ++i) {
            values->push_back(in.value());
        }
        settings.setArrState(level, id, values);
    }
    const int items = in.below(SettingsManager::MAX_ITEMS_COUNT + 1);
    settings.inventoryCount[level] = items;
    for (int i = 0; i < items; ++i) {
        settings.inventoryList[level][i] = in.value();
    }
}

bool levelUp() {
    auto* g = game->scenes().sceneAs<Game>();
    return g != nullptr && g->isLevelReady();
}

// Ends early once the level has closed: what is left of the input would only tap about the menus.
void play(Reader& in, int frames) {
    for (int spent = 0; spent < frames && in.more() && game->host.running() && levelUp();) {
        const int what = in.below(16);
        const float x = in.unit() * 1400.0f;
        const float y = in.unit() * 640.0f;
        if (what < 8) {
            game->tap(x, y);
            spent += 1;
        } else if (what < 12) {
            const int steps = 1 + in.below(8);
            game->drag(x, y, in.unit() * 1400.0f, in.unit() * 640.0f, steps);
            spent += steps + 2;
        } else if (what < 13) {
            game->back();
            spent += 1;
        } else {
            const int wait = 1 + in.below(20);
            game->frames(wait);
            spent += wait;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    com::velk::platform::PngImage::keepDecoded(true);
    boot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    if (!game->host.running()) {
        boot();
    }
    // Out of any level first, so that nothing the last level still writes lands on the new state (the
    // last input may have left it for the menu already).
    if (!sceneUp(ScenesCodes::SCENE_MENU_CHAPTERS)) {
        game->scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        if (!game->runUntil([] { return sceneUp(ScenesCodes::SCENE_MENU_CHAPTERS); }, SCENE_FRAMES)) {
            std::abort();
        }
    }
    SettingsManager& settings = *game->game().settingsManager;
    const int level = 1 + in.below(LEVELS);
    writeHostileState(in, settings, level);
    settings.activeLevel = level;
    game->scenes().setScene(ScenesCodes::SCENE_GAME);
    if (!game->runUntil(levelUp, SCENE_FRAMES)) {
        // A level that never comes up on a hostile save is a finding too, unless it went on to the
        // end of the level (a save that says it is finished) or back to the menus.
        if (game->sceneCode() == ScenesCodes::SCENE_GAME) {
            std::abort();
        }
        return 0;
    }
    play(in, PLAY_FRAMES / 2);
    for (int id = 0; id < levels::MINI_GAME_IDS && game->host.running(); ++id) {
        auto* g = game->scenes().sceneAs<Game>();
        if (g == nullptr || !g->isLevelReady()) {
            break;
        }
        if (g->getMiniGameManager()->isActive()) {
            g->getMiniGameManager()->closeGame();
            game->frames(1);
            // The frame may have carried out a scene switch that the play before it asked for.
            g = game->scenes().sceneAs<Game>();
            if (g == nullptr || !g->isLevelReady()) {
                break;
            }
        }
        levels::openMiniGame(*g, id);
        game->frames(2);
        g = game->scenes().sceneAs<Game>();
        if (g != nullptr && g->getMiniGameManager()->isActive()) {
            play(in, 24);
        }
    }
    play(in, PLAY_FRAMES / 2);
    return 0;
}
