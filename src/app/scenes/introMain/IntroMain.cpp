#include "app/scenes/introMain/IntroMain.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "core/sounds/MusicManager.h"
#include "platform/Host.h"

namespace com::velk::quillmoor::scenes::introMain {

using misc::MainControls;

IntroMain::IntroMain(ScenesManager* manager) : PlainScene(manager, "Quillmoor", {0.18f, 0.32f, 0.45f, 1.0f}) {
    subtitle = "Varod & Zuvu";
    onInitialized();
}

void IntroMain::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::NONE, MainControls::BUTTON_SETTINGS, MainControls::NONE, MainControls::BUTTON_POLICY,
                MainControls::NONE, MainControls::NONE, MainControls::BUTTON_GAMES});
    if (gameSounds != nullptr) {
        resourcesManager->musicManager->startPlayMusic({"main"}, {gameSounds->musicIntro}, {1.0f});
    }
}

void IntroMain::onButton(int code) {
    if (gameSounds != nullptr) {
        gameSounds->playSound(gameSounds->click, false);
    }
    switch (code) {
    case MainControls::BUTTON_SETTINGS:
        close(ScenesCodes::SCENE_MENU_SETTINGS, false);
        break;
    case MainControls::BUTTON_GAMES:
        scenesManager->openMarketPage("games");
        break;
    case MainControls::BUTTON_POLICY:
        scenesManager->openUrl(ScenesManager::policyUrl());
        break;
    default:
        break;
    }
}

void IntroMain::onTapElsewhere() {
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void IntroMain::onBack() {
    resourcesManager->activity->services().quit();
}

} // namespace com::velk::quillmoor::scenes::introMain
