/*
 * Carries the shared flow of a scene from loading to teardown. Once the resources report, touches
 * and the back button pass through makeAction, which refreshes the button bar first on a press or
 * move and clears it last on a release. The bar is optional and exists only after makeControls, so
 * it is checked before each use.
 */
#include "app/scenes/ShellScene.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/SceneResourcesBase.h"
#include "core/misc/GameAction.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes {

using core::misc::GameAction;

ShellScene::ShellScene(ScenesManager* manager) : SScene(manager) {}

ShellScene::~ShellScene() = default;

void ShellScene::loadResources(SceneResourcesBase& resources) {
    shellResources = &resources;
    // The listener is added before the load starts, since a report made during load would
    // otherwise reach nobody.
    resources.onResourcesLoaded.add([this] { onInitialized(); });
    resources.load();
}

void ShellScene::makeControls(std::vector<int> buttonsCodes) {
    mainControls = std::make_unique<misc::MainControls>(this, resourcesManager->controlsMain.get(), std::move(buttonsCodes));
}

void ShellScene::startIntroMusic() {
    if (gameSounds != nullptr) {
        resourcesManager->musicManager->startPlayMusic({"main"}, {gameSounds->musicIntro}, {1.0f});
    }
}

void ShellScene::makeAction(GameAction& action) {
    SScene::makeAction(action);
    if (isAnimated() || !isInitialized()) {
        return;
    }
    switch (action.action) {
    case GameAction::TOUCH_UP:
        if (isReleaseAllowed() && action.inTouchDistance()) {
            releaseTouch();
        }
        // This runs for every release that gets here, also one that travelled too far or that
        // isReleaseAllowed refused.
        onTouchUp();
        if (mainControls) {
            mainControls->reset();
        }
        action.resetTouch();
        break;
    case GameAction::BACK_BUTTON_PRESSED:
        onBackPressed();
        break;
    case GameAction::TOUCH_DOWN:
    case GameAction::TOUCH_MOVE:
        if (mainControls) {
            mainControls->checkTouch();
        }
        onTouchMoved(action);
        break;
    default:
        break;
    }
}

void ShellScene::destroy() {
    if (shellResources != nullptr) {
        shellResources->destroy();
    }
    SScene::destroy();
}

} // namespace com::velk::quillmoor::scenes
