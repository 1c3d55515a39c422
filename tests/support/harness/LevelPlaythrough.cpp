#include "LevelPlaythrough.h"

#include <variant>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"

namespace com::velk::testing::playthrough {

using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;

Game* openLevel(GameHarness& h, int level) {
    h.start();
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    h.game().settingsManager->activeLevel = level;
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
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

} // namespace com::velk::testing::playthrough
