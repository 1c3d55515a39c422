/*
 * Carries a scene through opening, normal running and closing. The first redraw() starts the
 * opening by covering the screen, update() then uncovers it step by step, and close() reverses the
 * motion until update() asks ScenesManager for the next scene. A subclass that overrides update()
 * or redraw() has to call the base one, or the transition never moves or shows.
 */
#include "app/scenes/SScene.h"

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes {

using core::misc::Color;
using core::misc::Common;

SScene::SScene(ScenesManager* manager)
    : scenesManager(manager),
      resourcesManager(manager->resourcesManager),
      settingsManager(manager->settingsManager),
      remoteSettingsManager(manager->remoteSettingsManager),
      videoAdManager(manager->videoAdManager),
      gameSounds(manager->gameSounds),
      gameAction(manager->gameAction) {}

void SScene::playFadeOutSound() {
    if (gameSounds != nullptr) {
        gameSounds->playSound(gameSounds->swap1, false);
    }
}

void SScene::onInitialized() {
    initialized = true;
}

bool SScene::isInitialized() {
    return initialized;
}

void SScene::close(int code, bool skipAnimation) {
    nextSceneCode = code;
    if (skipAnimation) {
        // Unless the call came through ScenesManager, this scene may already be deleted when
        // setScene() returns, so no member may be touched after it.
        scenesManager->setScene(nextSceneCode);
        return;
    }
    playFadeOutSound();
    state = STATE_HIDE_ANIMATION;
}

void SScene::makeAction(core::misc::GameAction&) {}

void SScene::onRewarded(bool) {}

void SScene::initFadeAnimation() {
    if (fadeMode == FADE_MODE_CIRCLE) {
        hideRadius = 0.7f;
    } else {
        overlayAlpha = 1.0f;
    }
    state = STATE_NORMAL;
}

void SScene::update() {
    bool closing = state == STATE_HIDE_ANIMATION;
    if (fadeMode == FADE_MODE_CIRCLE) {
        float target = closing ? 0.7f : 0.0f;
        // Each update covers a quarter of the remaining way: opening runs 0.7, 0.525, 0.394,
        // 0.295, while closing from 0 passes 0.6 on the seventh update and then asks for the
        // switch.
        hideRadius += (target - hideRadius) * 0.25f;
        if (closing && hideRadius > target - 0.1f) {
            hideRadius = 0.7f;
            scenesManager->setScene(nextSceneCode);
        }
    } else if (!closing) {
        if (overlayAlpha > 0.0f) {
            overlayAlpha -= 0.05f;
        }
    } else if (overlayAlpha < 1.0f) {
        overlayAlpha += 0.05f;
        if (overlayAlpha >= 1.0f) {
            overlayAlpha = 1.0f;
            scenesManager->setScene(nextSceneCode);
        }
    }
}

void SScene::redraw(core::graphics::GameCanvas& canvas) {
    if (state == STATE_INIT) {
        initFadeAnimation();
    }
    const float width = static_cast<float>(GameManager::GAME_WIDTH);
    if (hideRadius > 0.0f) {
        // At 0.7 the radius is 0.63 of the screen diagonal, more than the half needed to reach the
        // corners.
        float radius = hideRadius * Common::distance(0.0f, 0.0f, width, 640.0f) * 0.9f;
        canvas.drawColorCircle(Color::black(), {width * 0.5f, 320.0f}, radius);
    }
    if (overlayAlpha > 0.0f) {
        canvas.drawColorRectangle({0.0f, 0.0f, 0.0f, overlayAlpha}, {0.0f, 0.0f}, {width, 640.0f});
    }
}

void SScene::destroy() {}

bool SScene::isAnimated() const {
    return state != STATE_NORMAL || overlayAlpha > 0.0f || hideRadius > 0.3f;
}

void SScene::showVideoAd(bool checkCount) {
    if (settingsManager == nullptr || videoAdManager == nullptr) {
        return;
    }
    // Starting from 0, the fifth counted call finds 4 and may show an ad. The counter moves on
    // even when no video is loaded, so the next chance is the tenth call; an uncounted call sets
    // it back to 0.
    int& counter = settingsManager->menuAdsCounter;
    if ((!checkCount || counter % 5 == 4) && videoAdManager->isVideoLoaded(false)) {
        videoAdManager->showVideo(false);
    }
    counter = checkCount ? counter + 1 : 0;
}

} // namespace com::velk::quillmoor::scenes
