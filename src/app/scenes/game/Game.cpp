#include "app/scenes/game/Game.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "core/misc/Common.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game {

using managers::SettingsManager;
using misc::MainControls;

Game::Game(ScenesManager* manager)
    : PlainScene(manager, "", {0.15f, 0.4f, 0.25f, 1.0f}), level(settingsManager->activeLevel) {
    gameTime = settingsManager->getState(level, SettingsManager::STATE_GAME_TIME);
    onInitialized();
}

void Game::onInitialized() {
    PlainScene::onInitialized();
    setButtons({MainControls::NONE, MainControls::BUTTON_BACK});
    settingsManager->setState(level, SettingsManager::STATE_LEVEL_STARTED, 1);
    settingsManager->saveState();
    resourcesManager->musicManager->startPlayMusic({"main", "minigame"}, {gameSounds->musicRoom, gameSounds->musicMiniGame},
                                                   {1.0f, 0.0f});
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    targets = {{TARGET_COMPLETE, "Finish chapter", cx - 200.0f, 300.0f, 400.0f, 100.0f}};
    title = "Chapter " + std::to_string(level);
}

void Game::update() {
    PlainScene::update();
    if (!gameCompleted && ++frameCounter >= 30) {
        frameCounter = 0;
        ++gameTime;
    }
    subtitle = core::misc::Common::secToTime(gameTime);
    if (gameCompleted && ++completeCounter == COMPLETE_DELAY) {
        int times = settingsManager->getState(level, SettingsManager::STATE_COMPLETE_TIMES) + 1;
        settingsManager->setState(level, SettingsManager::STATE_COMPLETE_TIMES, times);
        settingsManager->saveState();
        close(ScenesCodes::SCENE_INTRO_END, false);
    }
}

void Game::setGameCompleted() {
    if (gameCompleted) {
        return;
    }
    gameCompleted = true;
    int best = settingsManager->getBestTime(level);
    if (best <= 0 || gameTime < best) {
        settingsManager->setBestTime(level, std::max(1, gameTime));
    }
    settingsManager->saveState();
}

void Game::onTarget(int id) {
    if (id == TARGET_COMPLETE && !gameCompleted) {
        gameSounds->playSound(gameSounds->complete, false);
        setGameCompleted();
    }
}

void Game::onButton(int code) {
    if (code == MainControls::BUTTON_BACK) {
        gameSounds->playSound(gameSounds->click, false);
        leave();
    }
}

void Game::onBack() {
    leave();
}

void Game::leave() {
    showVideoAd(false);
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void Game::destroy() {
    // The level's play time is kept for the next visit.
    settingsManager->setState(level, SettingsManager::STATE_GAME_TIME, gameTime);
    settingsManager->saveState();
    PlainScene::destroy();
}

} // namespace com::velk::quillmoor::scenes::game
