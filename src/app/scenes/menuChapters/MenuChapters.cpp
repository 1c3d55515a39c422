#include "app/scenes/menuChapters/MenuChapters.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "core/misc/Common.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::menuChapters {

using managers::SettingsManager;
using misc::MainControls;

MenuChapters::MenuChapters(ScenesManager* manager) : PlainScene(manager, "Chapters", {0.35f, 0.25f, 0.2f, 1.0f}) {
    onInitialized();
}

void MenuChapters::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::BUTTON_BACK});
    resourcesManager->musicManager->startPlayMusic({"main"}, {gameSounds->musicIntro}, {1.0f});
    layout();
}

void MenuChapters::layout() {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const int level = settingsManager->activeLevel;
    if (dialogOpen) {
        title = "Chapter " + std::to_string(level);
        subtitle = "Continue or start again?";
        targets = {{TARGET_CONTINUE, "Continue", cx - 260.0f, 300.0f, 240.0f, 100.0f},
                   {TARGET_RESTART, "Restart", cx + 20.0f, 300.0f, 240.0f, 100.0f}};
        return;
    }
    title = "Chapter " + std::to_string(level);
    const int best = settingsManager->getBestTime(level);
    if (!settingsManager->isLevelUnlocked(level)) {
        subtitle = "Locked";
    } else if (best > 0) {
        subtitle = "Best " + core::misc::Common::secToTime(best);
    } else if (settingsManager->getState(level, SettingsManager::STATE_LEVEL_STARTED) > 0) {
        subtitle = "Started";
    } else {
        subtitle = "New";
    }
    targets = {{TARGET_PREVIOUS, "<", cx - 330.0f, 260.0f, 100.0f, 160.0f},
               {TARGET_CARD, "Play", cx - 180.0f, 240.0f, 360.0f, 200.0f},
               {TARGET_NEXT, ">", cx + 230.0f, 260.0f, 100.0f, 160.0f}};
}

void MenuChapters::turn(int step) {
    int level = core::misc::Common::mod(settingsManager->activeLevel - 1 + step, LAST_LEVEL) + 1;
    settingsManager->activeLevel = level;
    settingsManager->saveState();
    layout();
}

void MenuChapters::onTarget(int id) {
    gameSounds->playSound(gameSounds->click, false);
    const int level = settingsManager->activeLevel;
    switch (id) {
    case TARGET_PREVIOUS:
        turn(-1);
        break;
    case TARGET_NEXT:
        turn(1);
        break;
    case TARGET_CARD:
        if (!settingsManager->isLevelUnlocked(level)) {
            break;
        }
        if (settingsManager->getState(level, SettingsManager::STATE_LEVEL_STARTED) > 0) {
            dialogOpen = true;
            layout();
            break;
        }
        if (!settingsManager->isNewPlayer()) {
            showVideoAd(true);
        }
        close(ScenesCodes::SCENE_INTRO_WELCOME, false);
        break;
    case TARGET_CONTINUE:
        showVideoAd(false);
        close(ScenesCodes::SCENE_GAME, false);
        break;
    case TARGET_RESTART:
        settingsManager->resetLevelStatus(level, false);
        settingsManager->setState(level, SettingsManager::STATE_LEVEL_STARTED, 1);
        settingsManager->saveState();
        showVideoAd(false);
        close(ScenesCodes::SCENE_INTRO_WELCOME, false);
        break;
    default:
        break;
    }
}

void MenuChapters::onButton(int code) {
    if (code == MainControls::BUTTON_BACK) {
        gameSounds->playSound(gameSounds->click, false);
        onBack();
    }
}

void MenuChapters::onBack() {
    if (dialogOpen) {
        dialogOpen = false;
        layout();
        return;
    }
    close(ScenesCodes::SCENE_INTRO_MAIN, false);
}

} // namespace com::velk::quillmoor::scenes::menuChapters
