#include "app/scenes/introAbout/IntroAbout.h"

#include "app/managers/GameSounds.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"

namespace com::velk::quillmoor::scenes::introAbout {

using misc::MainControls;

IntroAbout::IntroAbout(ScenesManager* manager) : PlainScene(manager, "About", {0.2f, 0.35f, 0.3f, 1.0f}) {
    subtitle = "Quillmoor - Velk Forge";
    onInitialized();
}

void IntroAbout::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::BUTTON_BACK});
}

void IntroAbout::onButton(int code) {
    if (code == MainControls::BUTTON_BACK) {
        gameSounds->playSound(gameSounds->click, false);
        onBack();
    }
}

void IntroAbout::onBack() {
    close(settingsManager->aboutCloseScene, false);
}

} // namespace com::velk::quillmoor::scenes::introAbout
