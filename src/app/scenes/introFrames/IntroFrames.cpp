#include "app/scenes/introFrames/IntroFrames.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::introFrames {

using managers::SettingsManager;

IntroFrames::IntroFrames(ScenesManager* manager, int frameKind)
    : PlainScene(manager, "", {0.25f, 0.2f, 0.3f, 1.0f}), kind(frameKind), level(settingsManager->activeLevel) {
    showFrame();
    onInitialized();
}

void IntroFrames::onInitialized() {
    PlainScene::onInitialized();
    resourcesManager->musicManager->startPlayMusic({"main"}, {gameSounds->musicIntro}, {1.0f});
}

void IntroFrames::showFrame() {
    title = "Chapter " + std::to_string(level) + (kind == 0 ? " - story" : " - the end");
    subtitle = std::to_string(frame + 1) + " / " + std::to_string(FRAMES_COUNT);
}

void IntroFrames::onTapElsewhere() {
    if (frame + 1 < FRAMES_COUNT) {
        ++frame;
        showFrame();
        return;
    }
    finish();
}

void IntroFrames::onBack() {
    finish();
}

void IntroFrames::finish() {
    if (kind == 0) {
        close(ScenesCodes::SCENE_GAME, false);
        return;
    }
    const int active = settingsManager->activeLevel;
    if (active >= SettingsManager::LEVELS_COUNT - 1) {
        close(settingsManager->rated ? ScenesCodes::SCENE_MENU_CHAPTERS : ScenesCodes::SCENE_INTRO_RATE, false);
        return;
    }
    // The next level becomes the active one unless the player has already begun it.
    if (settingsManager->getState(active + 1, SettingsManager::STATE_LEVEL_STARTED) <= 0) {
        settingsManager->activeLevel = active + 1;
        settingsManager->saveState();
    }
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

} // namespace com::velk::quillmoor::scenes::introFrames
