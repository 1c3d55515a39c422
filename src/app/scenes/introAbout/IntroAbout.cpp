/*
 * Shows pictures bobbing around fixed places with centred texts over a tiled background, and
 * leaves by the back key or the back button. The constructor makes the resources and passes them
 * to loadResources; onInitialized adds the controls. update advances one clock, and redraw works
 * out the height of the pictures from it.
 */
#include "app/scenes/introAbout/IntroAbout.h"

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

// redraw loops over the resources' items but indexes ITEM_X and ITEM_Y of this class, so differing
// sizes would read past an array.
static_assert(IntroAbout::ITEMS_COUNT == static_cast<std::size_t>(SceneResources::ITEMS_COUNT));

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
    // At 0.01 per update a full bob takes 2 pi / 0.01, about 628 updates.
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
        // Neighbours are one radian apart: at time 0 the first picture is 10 below its rest place,
        // the fourth, with cos 3 = -0.99, about 10 above.
        const float phase = animationTime + static_cast<float>(i);
        res.items[i]->draw(canvas, static_cast<float>(cx) + ITEM_X[i], ITEM_Y[i] + BOB * Math::cos(phase), 0);
    }
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font != nullptr) {
        for (const TextPlace& t : TEXTS) {
            font->textOut(&canvas, static_cast<float>(cx), t.y, resourcesManager->getText(t.key), t.lineDistance,
                          t.wrapWidth, DrawFont::ALIGN_CENTER, t.scale);
        }
    }
    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes::introAbout
