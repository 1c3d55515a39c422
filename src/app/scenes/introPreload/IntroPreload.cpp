/*
 * Shows a growing splash and a row of countdown dots, then moves to the logo scene. The
 * constructor subscribes to the resources event before starting its own load. The handler merely
 * sets a flag, which update() polls along with the splash counter and the fade.
 */
#include "app/scenes/introPreload/IntroPreload.h"

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introPreload/SceneResources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introPreload {

IntroPreload::IntroPreload(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    // The entry component subscribed first, so the managers exist when this runs.
    loadedHandle = resourcesManager->onResourcesLoaded.add([this] { onResourcesLoaded(); });
    loadResources(*sceneResources);
}

IntroPreload::~IntroPreload() {
    destroy();
}

void IntroPreload::onInitialized() {
    SScene::onInitialized();
    // The loaded flag is not reset here, so a notification that came earlier still counts.
    imageScale = 0.5f;
    splashTime = SPLASH_FRAMES;
}

void IntroPreload::onResourcesLoaded() {
    loaded = true;
}

void IntroPreload::initFadeAnimation() {
    fadeMode = FADE_MODE_ALPHA;
    SScene::initFadeAnimation();
    hideRadius = 0.0f;
}

void IntroPreload::update() {
    SScene::update();
    imageScale += (1.0f - imageScale) * 0.02f;
    if (splashTime > 0) {
        splashTime -= 1;
    }
    if (splashTime == 0 && loaded && !isAnimated()) {
        close(ScenesCodes::SCENE_INTRO_LOGO, false);
    }
}

void IntroPreload::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = GameManager::GAME_WIDTH / 2;
    sceneResources->splash->draw(canvas, static_cast<float>(cx), 320.0f, 0, {imageScale, imageScale}, 0.0f,
                                 {0.5f, 0.5f});
    // The dots go out one by one from the left as the splash time runs down.
    for (int i = 0; i < POINTS_COUNT; ++i) {
        // Integer division steps the count down: at 60 it is 5 and all dots show frame 1, at 59 it
        // is 4 and the first dot drops to frame 0.
        const int frame = splashTime * 5 / SPLASH_FRAMES >= 5 - i ? 1 : 0;
        sceneResources->point->draw(canvas, static_cast<float>(cx) + (static_cast<float>(i) - 2.5f) * 30.0f, 600.0f,
                                    frame);
    }
    SScene::redraw(canvas);
}

void IntroPreload::destroy() {
    // The callback captures this, so it must be removed before the object goes; zeroing the handle
    // makes a second destroy() skip the removal.
    if (loadedHandle != 0) {
        resourcesManager->onResourcesLoaded.remove(loadedHandle);
        loadedHandle = 0;
    }
    ShellScene::destroy();
}

} // namespace com::velk::quillmoor::scenes::introPreload
