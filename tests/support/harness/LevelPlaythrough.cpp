#include "LevelPlaythrough.h"

#include <climits>
#include <cmath>
#include <optional>
#include <variant>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "core/misc/Math.h"

namespace com::velk::testing::playthrough {

using quillmoor::managers::SettingsManager;
using quillmoor::GameManager;
using quillmoor::scenes::SScene;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::menuChapters::MenuChapters;
using quillmoor::scenes::game::Game;

Game* openLevel(GameHarness& h, int level, const std::function<void(SettingsManager&)>& prepare) {
    h.start();
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    if (prepare) {
        prepare(*h.game().settingsManager);
    }
    h.game().settingsManager->activeLevel = level;
    return openGameScene(h);
}

namespace {

Game* gameAtRest(GameHarness& h) {
    if (!h.runUntil(
            [&] {
                Game* g = h.scenes().sceneAs<Game>();
                return h.scenes().getSceneCode() == ScenesCodes::SCENE_GAME && g != nullptr && g->isLevelReady() &&
                       !g->isAnimated();
            },
            600)) {
        return nullptr;
    }
    return h.scenes().sceneAs<Game>();
}

} // namespace

Game* openGameScene(GameHarness& h) {
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
    return gameAtRest(h);
}

bool settleOn(GameHarness& h, int code, int maxFrames) {
    return h.runUntil(
        [&] {
            auto* scene = h.scenes().sceneAs<SScene>();
            return h.sceneCode() == code && scene != nullptr && scene->isInitialized() && !scene->isAnimated();
        },
        maxFrames);
}

bool tapThrough(GameHarness& h, int code, int maxTaps) {
    for (int i = 0; i < maxTaps && h.sceneCode() == code; ++i) {
        h.tap(static_cast<float>(GameManager::GAME_WIDTH / 2), 330.0f);
        h.frames(40);
    }
    return h.sceneCode() != code;
}

Store finishedBefore(int level) {
    Store store;
    if (level > 1) {
        const std::string p = "level_" + std::to_string(level - 1) + "_";
        store[p + "bestTime"] = 30 * 60 * 20;
        store[p + "state" + std::to_string(SettingsManager::STATE_COMPLETE_TIMES)] = 1;
        store[p + "state" + std::to_string(SettingsManager::STATE_LEVEL_STARTED)] = 1;
    }
    store["activeLevel"] = level;
    return store;
}

bool toChapterCard(GameHarness& h, int level) {
    h.start();
    if (!settleOn(h, ScenesCodes::SCENE_INTRO_MAIN) || !tapThrough(h, ScenesCodes::SCENE_INTRO_MAIN) ||
        !settleOn(h, ScenesCodes::SCENE_MENU_CHAPTERS)) {
        return false;
    }
    auto* menu = h.scenes().sceneAs<MenuChapters>();
    SettingsManager& settings = *h.game().settingsManager;
    // The card in the middle is the active level; a drag of half a card's width to the left brings
    // the next one, to the right the one before.
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    for (int turn = 0; turn < 8 && menu != nullptr && settings.activeLevel != level; ++turn) {
        const float way = settings.activeLevel < level ? -1.0f : 1.0f;
        h.drag(cx - 150.0f * way, 330.0f, cx + 150.0f * way, 330.0f, 40);
        h.runUntil([&] { return std::fabs(menu->getActiveChapter() - static_cast<float>(menu->getTargetChapter())) < 0.01f; },
                   120);
    }
    return settings.activeLevel == level;
}

Game* openLevelFromMenu(GameHarness& h, int level, std::optional<unsigned> seed) {
    if (!toChapterCard(h, level) || !tapThrough(h, ScenesCodes::SCENE_MENU_CHAPTERS, 3) ||
        !settleOn(h, ScenesCodes::SCENE_INTRO_WELCOME)) {
        return nullptr;
    }
    // The story's pictures turn a tap at a time; the tap after the last opens the level, on the seed.
    for (int i = 0; i < 20 && h.sceneCode() == ScenesCodes::SCENE_INTRO_WELCOME; ++i) {
        if (seed) {
            core::misc::Math::seed(*seed);
        }
        tapThrough(h, ScenesCodes::SCENE_INTRO_WELCOME, 1);
    }
    return gameAtRest(h);
}

void restoreStore(GameHarness& h, const Store& store) {
    for (const auto& [key, value] : store) {
        if (const int* i = std::get_if<int>(&value)) {
            h.host.prefs.setInt(key, *i);
        } else {
            h.host.prefs.setString(key, std::get<std::string>(value));
        }
    }
    h.host.prefs.save();
}

std::string levelCompleted(GameHarness& h, int level) {
    if (!h.runUntilScene(ScenesCodes::SCENE_INTRO_END, 900)) {
        return "the closing story never came";
    }
    SettingsManager& settings = *h.game().settingsManager;
    const int times = settings.getState(level, SettingsManager::STATE_COMPLETE_TIMES);
    if (times != 1) {
        return "the level counts as completed " + std::to_string(times) + " times";
    }
    if (settings.getBestTime(level) <= 0) {
        return "no best time was stored";
    }
    return "";
}

std::string playToTheEnd(GameHarness& h, const Course& course, HelpPlaythrough::Result* result) {
    if (course.fromMenu) {
        restoreStore(h, finishedBefore(course.level));
    }
    core::misc::Math::seed(course.seed);
    if ((course.fromMenu ? openLevelFromMenu(h, course.level, course.seed) : openLevel(h, course.level)) == nullptr) {
        return "level " + std::to_string(course.level) + (course.fromMenu ? " was not reached from the chapter menu"
                                                                             : " never came to rest");
    }
    HelpPlaythrough play(h);
    if (course.addActions) {
        course.addActions(play, h);
    }
    const HelpPlaythrough::Result played = play.play();
    if (result != nullptr) {
        *result = played;
    }
    if (!played.completed) {
        return played.message;
    }
    std::string why;
    if (course.finish && !course.finish(h, play, why)) {
        return why;
    }
    return levelCompleted(h, course.level);
}

std::vector<std::pair<std::string, Store>> hostileStores(int level) {
    const std::string p = "level_" + std::to_string(level) + "_";
    auto everyArray = [&](int length, auto valueAt) {
        Store store;
        for (int id = 0; id < SettingsManager::ARR_STATES_COUNT; ++id) {
            const std::string j = std::to_string(id);
            store[p + "arrLength" + j] = length;
            for (int k = 0; k < length; ++k) {
                if (const auto value = valueAt(k)) {
                    store[p + "arrState" + j + "_" + std::to_string(k)] = *value;
                }
            }
        }
        return store;
    };
    auto some = [](int v) { return std::optional<int>(v); };
    std::vector<std::pair<std::string, Store>> stores;
    stores.emplace_back("every array cut to one element", everyArray(1, [&](int) { return some(1); }));
    stores.emplace_back("every array at the store's bound, of the largest numbers",
                        everyArray(SettingsManager::MAX_ARR_LENGTH, [&](int k) { return some(k % 2 == 0 ? INT_MAX : INT_MIN); }));
    stores.emplace_back("every array of nine negative numbers", everyArray(9, [&](int k) { return some(-1 - k); }));
    stores.emplace_back("every array longer than what is stored of it",
                        everyArray(40, [&](int k) { return k < 3 ? some(2) : std::nullopt; }));
    Store items;
    items[p + "inventoryCount"] = SettingsManager::MAX_ITEMS_COUNT + 5;
    for (int i = 0; i < SettingsManager::MAX_ITEMS_COUNT; i += 2) {
        items[p + "inventory" + std::to_string(i)] = i % 4 == 0 ? 9999 : -7;
    }
    stores.emplace_back("unknown items in the bar and a count beyond it", items);
    Store counters;
    counters[p + "state" + std::to_string(SettingsManager::STATE_LEVEL_STARTED)] = 2;
    counters[p + "state" + std::to_string(SettingsManager::STATE_LEVEL_X)] = INT_MIN;
    counters[p + "state" + std::to_string(SettingsManager::STATE_GAME_TIME)] = -5000;
    stores.emplace_back("a panorama offset and a game time out of range", counters);
    return stores;
}

} // namespace com::velk::testing::playthrough
