/*
 * Takes a level from launch to its stored completion on one harness and reports the first thing
 * that went wrong as text, an empty string meaning success. playToTheEnd seeds the random source,
 * then goes through openLevel, the help's steps, the course's own finish and levelCompleted, each
 * reached only when the one before it succeeded. restoreStore and hostileStores stand beside that
 * path and deal with what the preferences hold before a level opens.
 */
#include "LevelPlaythrough.h"

#include <climits>
#include <optional>
#include <variant>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "core/misc/Math.h"

namespace com::velk::testing::playthrough {

using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;

Game* openLevel(GameHarness& h, int level, const std::function<void(SettingsManager&)>& prepare) {
    h.start();
    // The settings manager may not exist yet after start, so up to 300 frames are run for it;
    // prepare and the level number both need it.
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    if (prepare) {
        prepare(*h.game().settingsManager);
    }
    // Set after prepare, so the level asked for wins over one that prepare may have written, and
    // before the scene change that is to show it.
    h.game().settingsManager->activeLevel = level;
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
    if (!h.runUntil(
            [&] {
                Game* g = h.scenes().sceneAs<Game>();
                // Being on the game scene is not enough: the level must be ready and the scene's
                // animation over, or the caller would begin its input in the middle of it.
                return h.scenes().getSceneCode() == ScenesCodes::SCENE_GAME && g != nullptr && g->isLevelReady() &&
                       !g->isAnimated();
            },
            600)) {
        return nullptr;
    }
    return h.scenes().sceneAs<Game>();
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
    // Seeded before the level opens, so that random numbers drawn while it is being built repeat
    // from run to run as well.
    core::misc::Math::seed(course.seed);
    if (openLevel(h, course.level) == nullptr) {
        return "level " + std::to_string(course.level) + " never came to rest";
    }
    HelpPlaythrough play(h);
    if (course.addActions) {
        course.addActions(play, h);
    }
    const HelpPlaythrough::Result played = play.play();
    // Handed over before the check below, so the caller gets the figures of a playthrough that got
    // stuck too.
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
                // An empty optional leaves the element's key out while arrLength still counts it:
                // with length 40 and values only for k below 3, elements 3 to 39 are missing from
                // the store.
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
        // Only even places are written: 0, 4, 8 and so on hold 9999, and 2, 6, 10 and so on hold
        // -7. The odd ones have no key at all.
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
