#include "app/scenes/menuSettings/MenuSettings.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"

namespace com::velk::quillmoor::scenes::menuSettings {

using managers::ResourcesManager;
using misc::MainControls;

MenuSettings::MenuSettings(ScenesManager* manager) : PlainScene(manager, "Settings", {0.3f, 0.25f, 0.4f, 1.0f}) {
    onInitialized();
}

void MenuSettings::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::BUTTON_BACK});
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    targets = {{TARGET_SOUND, "", cx - 200.0f, 220.0f, 400.0f, 80.0f},
               {TARGET_LANGUAGE, "", cx - 200.0f, 330.0f, 400.0f, 80.0f},
               {TARGET_ABOUT, "About", cx - 200.0f, 440.0f, 400.0f, 80.0f}};
    updateLabels();
}

void MenuSettings::updateLabels() {
    targets[TARGET_SOUND].label = settingsManager->soundsEnabled ? "Sound: on" : "Sound: off";
    targets[TARGET_LANGUAGE].label = "Language: " + resourcesManager->langCode;
}

void MenuSettings::onTarget(int id) {
    gameSounds->playSound(gameSounds->click, false);
    switch (id) {
    case TARGET_SOUND: {
        settingsManager->soundsEnabled = !settingsManager->soundsEnabled;
        settingsManager->saveState();
        const float volume = settingsManager->soundsEnabled ? 1.0f : 0.0f;
        resourcesManager->musicManager->setGlobalVolume(volume);
        resourcesManager->soundsProvider->setGlobalVolume(volume);
        break;
    }
    case TARGET_LANGUAGE: {
        const auto& languages = ResourcesManager::LANGUAGES;
        auto it = std::find(languages.begin(), languages.end(), resourcesManager->langCode);
        std::size_t next = it == languages.end() ? 0 : (static_cast<std::size_t>(it - languages.begin()) + 1) % languages.size();
        settingsManager->langCode = languages[next];
        settingsManager->saveState();
        resourcesManager->reloadTexts();
        break;
    }
    case TARGET_ABOUT:
        settingsManager->aboutCloseScene = ScenesCodes::SCENE_MENU_SETTINGS;
        close(ScenesCodes::SCENE_INTRO_ABOUT, false);
        break;
    default:
        break;
    }
    updateLabels();
}

void MenuSettings::onButton(int code) {
    if (code == MainControls::BUTTON_BACK) {
        gameSounds->playSound(gameSounds->click, false);
        onBack();
    }
}

void MenuSettings::onBack() {
    close(ScenesCodes::SCENE_INTRO_MAIN, false);
}

} // namespace com::velk::quillmoor::scenes::menuSettings
