/*
 * Runs the title screen: layered scenery, two animated pets, a blinking start line and a few
 * buttons. onInitialized makes the controls and both pets, and update moves the clock, the pets
 * and the text loop. redraw paints from back to front using that state. A release opens the
 * chapters unless it hits a button, and the back key quits.
 */
#include "app/scenes/introMain/IntroMain.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/introMain/SceneResources.h"
#include "app/scenes/introMain/VarodAnimation.h"
#include "app/scenes/introMain/ZuvuAnimation.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "core/misc/Math.h"
#include "platform/Host.h"

namespace com::velk::quillmoor::scenes::introMain {

using core::graphics::SimpleSprite;
using core::misc::DrawFont;
using core::misc::Math;
using misc::MainControls;

namespace {

// Tiles a picture across the canvas, neighbours `step` apart so that they overlap: tiles i = -1 .. m - 1,
// m the number of steps that fit rounded down to even, plus 2, the row of m tiles of `width` centred.
void drawCentredTiles(core::graphics::GameCanvas& canvas, const SimpleSprite& sprite, int width, int step, int y) {
    if (step <= 0) {
        return; // a missing picture has no width to step by
    }
    const int cx = GameManager::GAME_WIDTH / 2;
    // With a canvas of 1024, width 256 and step 255: n is 4, m is 6, startX is 512 - 768 = -256.
    // Tiles -1 to 5 then start at -511 to 1019 and cover the canvas on both sides.
    const int n = GameManager::GAME_WIDTH / step;
    const int m = n / 2 * 2 + 2;
    const int startX = cx - m * width / 2;
    for (int i = -1; i < m; ++i) {
        sprite.draw(canvas, static_cast<float>(startX + i * step), static_cast<float>(y), 0);
    }
}

} // namespace

IntroMain::IntroMain(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

IntroMain::~IntroMain() {
    destroy();
}

void IntroMain::onInitialized() {
    SScene::onInitialized();
    // A button added here also needs a branch in releaseTouch; without one its click counts as a
    // button hit and does nothing but sound.
    makeControls({MainControls::NONE, MainControls::BUTTON_SETTINGS, MainControls::NONE, MainControls::BUTTON_POLICY,
                  MainControls::NONE, MainControls::NONE, MainControls::BUTTON_GAMES});
    releaseTimeout = 0;
    textAnimation = core::misc::AnimatedElement(3);
    // At 0.05 per update a frame lasts 20 updates and the loop of three 60; redraw shows the start
    // line in the first two.
    textAnimation.frameSpeed = 0.05f;
    // A pet left out stays an empty component: it neither moves nor draws.
    varodAnimation = std::make_unique<VarodAnimation>(this);
    if (sceneResources->varodReady) {
        sceneResources->varodAnimationLoader->initArmatureComponent(*varodAnimation, "Armature", "", "");
    }
    zuvuAnimation = std::make_unique<ZuvuAnimation>(this);
    // Each pet has its own ready flag, so one can appear when the other's data failed.
    if (sceneResources->zuvuReady) {
        sceneResources->zuvuAnimationLoader->initArmatureComponent(*zuvuAnimation, "Armature", "", "");
    }
    // Keeps playing when it already does (coming back from the settings or the chapters).
    startIntroMusic();
}

void IntroMain::onBackPressed() {
    resourcesManager->activity->services().quit();
}

void IntroMain::releaseTouch() {
    if (gameSounds != nullptr) {
        gameSounds->playSound(gameSounds->click, false);
    }
    releaseTimeout = RELEASE_TIMEOUT;
    // Asked first, so the whole canvas outside the buttons works as the start button.
    if (!mainControls->isAnyButtonClicked()) {
        close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
    } else if (mainControls->isButtonClicked(MainControls::BUTTON_SETTINGS)) {
        close(ScenesCodes::SCENE_MENU_SETTINGS, false);
    } else if (mainControls->isButtonClicked(MainControls::BUTTON_GAMES)) {
        // This and the policy button do not close the scene; the title stays in place behind what
        // they open.
        scenesManager->openMarketPage("games");
    } else if (mainControls->isButtonClicked(MainControls::BUTTON_POLICY)) {
        scenesManager->openUrl(ScenesManager::policyUrl());
    }
}

void IntroMain::update() {
    SScene::update();
    // One clock for clouds and title: the clouds use half its speed, a bob in about 251 updates,
    // the title one and a half times.
    animationTime += 0.05f;
    if (releaseTimeout > 0) {
        releaseTimeout -= 1;
    }
    // Both pets are updated without a null test, which relies on onInitialized having made them
    // even when their data failed.
    varodAnimation->update();
    zuvuAnimation->update();
    textAnimation.updateFramesLoop();
    mainControls->update();
}

void IntroMain::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources& r = *sceneResources;
    const int cx = GameManager::GAME_WIDTH / 2;
    const float fcx = static_cast<float>(cx);
    const float t = animationTime;

    // A step one less than the width lets neighbours overlap by one, so no seam shows.
    drawCentredTiles(canvas, *r.background, r.background->getWidth(), r.background->getWidth() - 1, 0);
    // One sprite drawn three times; the phases 0, 1 and 2 keep the clouds from moving in step.
    r.cloud->draw(canvas, fcx - 215.0f, 118.0f + 10.0f * Math::cos(0.5f * t), 0);
    r.cloud->draw(canvas, fcx - 13.0f, 16.0f + 10.0f * Math::cos(0.5f * t + 1.0f), 0);
    r.cloud->draw(canvas, fcx + 118.0f, 160.0f + 10.0f * Math::cos(0.5f * t + 2.0f), 0);
    r.tree1->draw(canvas, fcx - 628.0f, 0.0f, 0);
    r.tree2->draw(canvas, fcx + 207.0f, 0.0f, 0);
    // Width and step are both 30 less than the picture, so each tile runs 30 under the next.
    drawCentredTiles(canvas, *r.grass_back, r.grass_back->getWidth() - 30, r.grass_back->getWidth() - 30, 393);
    r.grass_green->draw(canvas, fcx - 438.0f, 452.0f, 0);
    r.picnic->draw(canvas, fcx - 263.0f, 289.0f, 0);

    varodAnimation->draw(canvas, fcx - 203.0f, 570.0f, {1.0f, 1.0f});
    zuvuAnimation->draw(canvas, fcx + 246.0f, 592.0f, {1.0f, 1.0f});

    // Drawn after the pets, so this grass stands in front of them.
    r.grass_front_1->draw(canvas, fcx - 481.0f, 466.0f, 0);
    r.grass_front_2->draw(canvas, fcx + 302.0f, 496.0f, 0);

    // A short dip to 0.97 about every 84 frames.
    const float pulse = std::clamp(3.0f * Math::cos(1.5f * t) - 2.0f, 0.0f, 1.0f);
    // The pulse is above 0 only while the cosine exceeds 2/3, about 22 of the 84 updates: a cosine
    // of 1 gives 0.97, 0.8 gives 0.988, and 0.5 is clamped to full size.
    const float titleScale = 1.0f - 0.03f * pulse;
    // Scaled around its middle, so the title shrinks in place.
    r.title->draw(canvas, fcx - 3.0f, 80.0f, 0, {titleScale, titleScale}, 0.0f, {0.5f, 0.5f});

    // Without a font the two texts are left out and the rest of the screen is still drawn.
    if (const DrawFont* font = resourcesManager->defaultFont.get()) {
        font->textOut(&canvas, fcx, 150.0f, resourcesManager->getText("sub_title"), 0.0f, 0, DrawFont::ALIGN_CENTER,
                      0.6f);
        // Shown for 40 frames, hidden for 20.
        if (textAnimation.currentFrame < 2) {
            font->textOut(&canvas, fcx, 590.0f, resourcesManager->getText("intro_start"), 0.0f, 0,
                          DrawFont::ALIGN_CENTER, 0.6f);
        }
    }

    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

void IntroMain::destroy() {
    // Null when the scene goes before onInitialized has run, as the destructor calls this too. The
    // pets are destroyed before the base scene.
    if (varodAnimation) {
        varodAnimation->destroy();
    }
    if (zuvuAnimation) {
        zuvuAnimation->destroy();
    }
    ShellScene::destroy();
}

} // namespace com::velk::quillmoor::scenes::introMain
