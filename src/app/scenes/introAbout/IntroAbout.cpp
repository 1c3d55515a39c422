#include "app/scenes/introAbout/IntroAbout.h"

#include <array>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/introAbout/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::introAbout {

using core::misc::DrawFont;
using core::misc::Math;
using misc::MainControls;

namespace {

// Top-left corners of item1 ... item6 at rest: x from the canvas middle; each bobs with its own phase.
constexpr std::array<float, SceneResources::ITEMS_COUNT> ITEM_X = {-389.0f, -298.0f, 180.0f, 266.0f, 192.0f, -285.0f};
constexpr std::array<float, SceneResources::ITEMS_COUNT> ITEM_Y = {255.0f, 38.0f, 50.0f, 282.0f, 476.0f, 453.0f};

} // namespace

IntroAbout::IntroAbout(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

IntroAbout::~IntroAbout() = default;

void IntroAbout::onInitialized() {
    SScene::onInitialized();
    makeControls({MainControls::NONE, MainControls::NONE, MainControls::BUTTON_BACK, MainControls::NONE});
}

void IntroAbout::onBackPressed() {
    close(settingsManager->aboutCloseScene, false);
}

void IntroAbout::releaseTouch() {
    if (mainControls->isButtonClicked(MainControls::BUTTON_BACK)) {
        gameSounds->playSound(gameSounds->click, false);
        close(settingsManager->aboutCloseScene, false);
    }
}

void IntroAbout::update() {
    SScene::update();
    animationTime += 0.01f;
    if (mainControls) {
        mainControls->update();
    }
}

void IntroAbout::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources& res = *sceneResources;
    res.drawBackground(canvas);
    const int cx = GameManager::GAME_WIDTH / 2;
    for (std::size_t i = 0; i < res.items.size(); ++i) {
        const float phase = animationTime + static_cast<float>(i);
        res.items[i]->draw(canvas, static_cast<float>(cx) + ITEM_X[i], ITEM_Y[i] + 10.0f * Math::cos(phase), 0);
    }
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font != nullptr) {
        const auto x = static_cast<float>(cx);
        font->textOut(&canvas, x, 40.0f, resourcesManager->getText("about_title"), 0.0f, 0, DrawFont::ALIGN_CENTER, 1.0f);
        font->textOut(&canvas, x, 170.0f, resourcesManager->getText("about_text1"), 0.0f, 0, DrawFont::ALIGN_CENTER,
                      0.7f);
        font->textOut(&canvas, x, 370.0f, resourcesManager->getText("about_text2"), 0.0f, 0, DrawFont::ALIGN_CENTER,
                      0.55f);
    }
    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes::introAbout
