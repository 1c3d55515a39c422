#include "app/scenes/introPreload/IntroPreload.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/ScenesCodes.h"
#include "core/graphics/GameCanvas.h"

namespace com::velk::quillmoor::scenes::introPreload {

IntroPreload::IntroPreload(ScenesManager* manager) : PlainScene(manager, "", {0.08f, 0.08f, 0.12f, 1.0f}) {
    loadedHandle = resourcesManager->onResourcesLoaded.add([this] { resourcesReady = true; });
    resourcesReady = resourcesManager->isReady();
    onInitialized();
}

IntroPreload::~IntroPreload() {
    destroy();
}

void IntroPreload::initFadeAnimation() {
    fadeMode = FADE_MODE_ALPHA;
    SScene::initFadeAnimation();
}

void IntroPreload::update() {
    PlainScene::update();
    if (state == STATE_NORMAL && framesSinceInit >= MIN_FRAMES && resourcesReady && !isAnimated()) {
        close(ScenesCodes::SCENE_INTRO_LOGO, false);
    }
}

void IntroPreload::drawContent(core::graphics::GameCanvas& canvas) {
    const float width = static_cast<float>(GameManager::GAME_WIDTH);
    const float barWidth = 400.0f;
    const float progress = std::min(1.0f, static_cast<float>(framesSinceInit) / MIN_FRAMES) * (resourcesReady ? 1.0f : 0.8f);
    canvas.drawColorRectangle({0.3f, 0.3f, 0.35f, 1.0f}, {(width - barWidth) * 0.5f, 400.0f}, {barWidth, 16.0f});
    canvas.drawColorRectangle({0.95f, 0.75f, 0.3f, 1.0f}, {(width - barWidth) * 0.5f, 400.0f}, {barWidth * progress, 16.0f});
}

void IntroPreload::destroy() {
    if (loadedHandle != 0) {
        resourcesManager->onResourcesLoaded.remove(loadedHandle);
        loadedHandle = 0;
    }
}

} // namespace com::velk::quillmoor::scenes::introPreload
