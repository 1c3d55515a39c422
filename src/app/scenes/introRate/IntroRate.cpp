/*
 * Draws five bobbing stars, a message and a rate button, and leads to the chapter menu whichever
 * way the player leaves. onTouchMoved() keeps buttonPressed up to date from the finger's position,
 * update() eases the button's scale towards that state, and releaseTouch() acts on the last value.
 * Hit testing and drawing share buttonYOffset and the two stretch constants, but each repeats the
 * base height of 480, so a layout change has to keep both in step.
 */
#include "app/scenes/introRate/IntroRate.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/introRate/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::introRate {

using core::misc::Common;
using core::misc::DrawFont;
using core::misc::GameAction;
using core::misc::Math;
using misc::MainControls;

IntroRate::IntroRate(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

IntroRate::~IntroRate() = default;

void IntroRate::onInitialized() {
    SScene::onInitialized();
    makeControls({MainControls::NONE, MainControls::NONE, MainControls::NONE, MainControls::BUTTON_NEXT});
    buttonScale = 1.0f;
    message = resourcesManager->getText("rate_text");
    startIntroMusic();
}

bool IntroRate::isOnButton(float x, float y) const {
    const auto& button = *sceneResources->button;
    const float w = static_cast<float>(button.getWidth()) * BUTTON_SCALE_X;
    const float h = static_cast<float>(button.getHeight()) * BUTTON_SCALE_Y;
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float cy = static_cast<float>(buttonYOffset + 480);
    // With the offset at 50 the centre lies at y 530; a 100 by 50 picture would give a 200 by 90
    // area, from y 485 to 575. The pressed scale is left out, so the area does not shrink under
    // the finger.
    return Common::checkPointCollision(x, y, cx - w / 2.0f, cy - h / 2.0f, w, h);
}

void IntroRate::onBackPressed() {
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void IntroRate::onTouchMoved(GameAction& gameAction) {
    // Worked out afresh on each call, so sliding off the button or too far from the start cancels
    // the press.
    buttonPressed = gameAction.inTouchDistance() && !mainControls->isAnyButtonClicked() &&
                    isOnButton(gameAction.currentPosition.x, gameAction.currentPosition.y);
}

void IntroRate::releaseTouch() {
    if (mainControls->isButtonClicked(MainControls::BUTTON_NEXT)) {
        gameSounds->playSound(gameSounds->click, false);
        close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
        return;
    }
    if (!buttonPressed) {
        return;
    }
    gameSounds->playSound(gameSounds->click, false);
    // Saved before the store page opens, so the choice is already stored when the player leaves
    // for it.
    settingsManager->rated = true;
    settingsManager->saveState();
    scenesManager->openMarketPage();
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void IntroRate::update() {
    SScene::update();
    if (mainControls) {
        mainControls->update();
    }
    animationTime += 0.1f;
    // Halves the gap each frame: a press takes 1.0 to 0.95, then 0.925, nearing 0.9.
    buttonScale += ((buttonPressed ? 0.9f : 1.0f) - buttonScale) * 0.5f;
}

void IntroRate::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources& res = *sceneResources;
    res.drawBackground(canvas);
    const int cx = GameManager::GAME_WIDTH / 2;
    const auto x = static_cast<float>(cx);
    const auto yOffset = static_cast<float>(buttonYOffset);
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font != nullptr) {
        font->textOut(&canvas, x, 100.0f, message, -10.0f, 790, DrawFont::ALIGN_CENTER, 0.7f);
    }
    for (int i = 0; i < 5; ++i) {
        const auto fi = static_cast<float>(i);
        // Adding the index shifts each star's phase, so the row moves as a wave, 5 units up and
        // down.
        res.star->draw(canvas, x - 255.0f + 105.0f * fi, yOffset + 300.0f + 5.0f * Math::cos(animationTime + fi), 0);
    }
    res.button->draw(canvas, x, yOffset + 480.0f, 0, {BUTTON_SCALE_X * buttonScale, BUTTON_SCALE_Y * buttonScale},
                     0.0f, {0.5f, 0.5f});
    if (font != nullptr) {
        // As the button shrinks the text moves down, by 1.5 at scale 0.9, to stay near its centre.
        font->textOut(&canvas, x, yOffset + 450.0f + 15.0f * (1.0f - buttonScale), resourcesManager->getText("rate_button"),
                      0.0f, 0, DrawFont::ALIGN_CENTER, 0.7f * buttonScale);
    }
    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes::introRate
