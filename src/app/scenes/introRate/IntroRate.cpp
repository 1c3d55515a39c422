#include "app/scenes/introRate/IntroRate.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::introRate {

using misc::MainControls;

IntroRate::IntroRate(ScenesManager* manager) : PlainScene(manager, "Enjoying Quillmoor?", {0.2f, 0.3f, 0.45f, 1.0f}) {
    onInitialized();
}

void IntroRate::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::NONE, MainControls::NONE, MainControls::NONE, MainControls::BUTTON_NEXT});
    resourcesManager->musicManager->startPlayMusic({"main"}, {gameSounds->musicIntro}, {1.0f});
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    targets = {{TARGET_RATE, "Rate", cx - 150.0f, 300.0f, 300.0f, 100.0f}};
}

void IntroRate::onTarget(int id) {
    if (id != TARGET_RATE) {
        return;
    }
    gameSounds->playSound(gameSounds->click, false);
    settingsManager->rated = true;
    settingsManager->saveState();
    scenesManager->openMarketPage();
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void IntroRate::onButton(int code) {
    if (code == MainControls::BUTTON_NEXT) {
        gameSounds->playSound(gameSounds->click, false);
        onBack();
    }
}

void IntroRate::onBack() {
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

} // namespace com::velk::quillmoor::scenes::introRate
