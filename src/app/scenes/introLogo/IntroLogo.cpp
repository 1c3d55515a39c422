/*
 * Runs the logo as a timeline counted in updates. animationTime starts the meow and the two words
 * at fixed counts and finally closes the scene, while the toy moves by its own small physics of
 * hops and gravity. redraw derives the rope's angle and length from the toy's position, so the toy
 * leads and the rope follows.
 */
#include "app/scenes/introLogo/IntroLogo.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introLogo/CatAnimation.h"
#include "app/scenes/introLogo/SceneResources.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::introLogo {

using core::misc::Common;
using core::misc::Math;

IntroLogo::IntroLogo(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

IntroLogo::~IntroLogo() {
    destroy();
}

void IntroLogo::onInitialized() {
    SScene::onInitialized();
    // Made even when the cat's data is not ready, since update and redraw use it without a null
    // test.
    catAnimation = std::make_unique<CatAnimation>(this);
    if (sceneResources->catReady) {
        sceneResources->catAnimationLoader->initArmatureComponent(*catAnimation, "Armature", "", "");
    }
    bantObj = core::misc::PhysicsObject(0.0f, 0.0f, 0.0f);
}


void IntroLogo::releaseTouch() {
    // 70 lies just below MEOW_FRAME, so after a skip the meow and both words, which are tested
    // with ==, still get their turn.
    if (animationTime < SKIP_FRAME) {
        animationTime = SKIP_FRAME;
    }
}

void IntroLogo::closeLogo() {
    close(ScenesCodes::SCENE_INTRO_MAIN, false);
}

void IntroLogo::initFadeAnimation() {
    fadeMode = FADE_MODE_ALPHA;
    SScene::initFadeAnimation();
}

void IntroLogo::update() {
    SScene::update();
    animationTime += 1;
    cloadTime += 0.05f;
    // Counts down to the next hop, not to the toy's end.
    bantObj.liveTime -= 1;

    if (bantObj.liveTime < 0) {
        // Small hops while the cat plays, big ones once it has caught the toy's eye.
        if (animationTime <= 60) {
            // Gives 15 to 29; the hop comes when the count falls below 0, so 16 to 30 updates
            // later.
            bantObj.liveTime = static_cast<int>(Math::random() * 15.0f) + 15;
            bantObj.speedY = -10.0f;
        } else {
            // The speed rises from -20 to 0 over the 21 updates until the next hop, so the toy
            // climbs 20 + 19 + ... + 1 = 210 per hop without falling in between.
            bantObj.liveTime = 20;
            bantObj.speedY = -20.0f;
        }
        // Hops outside updates 11 to 79 are silent.
        if (animationTime >= 11 && animationTime <= 79 && gameSounds != nullptr) {
            gameSounds->playSound(gameSounds->jump, false);
        }
        bantObj.speedX = Math::random() * 3.0f;
        if (bantObj.x > 0.0f) {
            bantObj.speedX = -bantObj.speedX; // back towards the middle
        }
    }

    bantObj.y += bantObj.speedY;
    bantObj.x += bantObj.speedX;
    // Only a falling toy is caught. Gravity then adds 1 again, and the next update catches it at
    // the same place.
    if (bantObj.speedY > 0.0f && bantObj.y > TOY_LOWEST) {
        bantObj.y = TOY_LOWEST;
        bantObj.speedY = 0.0f;
    }
    bantObj.speedY += 1.0f;

    if (animationTime == SECOND_TEXT_FRAME) {
        logoStep = 2;
    }
    if (animationTime == FIRST_TEXT_FRAME) {
        logoStep = 1;
    }
    if (animationTime == MEOW_FRAME) {
        if (gameSounds != nullptr) {
            gameSounds->playSound(gameSounds->cat, false);
        }
        catAnimation->stopPlaying();
    }
    // With >= the close is asked for again on later updates if isAnimated() holds at 180.
    if (animationTime >= END_FRAME && !isAnimated()) {
        closeLogo();
    }

    // Comes after the meow step, so the eyes begin to turn in the same update.
    catAnimation->update();
}

void IntroLogo::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources& r = *sceneResources;
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float x = bantObj.x;
    const float y = bantObj.y;

    r.bg->draw(canvas, cx - 226.0f, 104.0f, 0);
    catAnimation->draw(canvas, cx, 442.0f, {1.0f, 1.0f});

    // The rope runs from the top centre to the toy; the toy turns half as far, so it hangs straight
    // when the rope does.
    const float a = Math::atan2(-ROPE_LENGTH - y, -x);
    // At rest this is 244; with x = 100 and y = 0 it is about 264.
    const float length = Common::distance(0.0f, 0.0f, y + ROPE_LENGTH, x);
    if (r.rope->getHeight() > 0) {
        // The rope is stretched to that length and turned around its top end. At rest a is -90
        // degrees, so the rope is at 0 and the toy at -45 + 45 = 0; with x = 100 and y = 0 they
        // are at about -22 and -11.
        r.rope->draw(canvas, cx, 0.0f, 0, {1.0f, length / static_cast<float>(r.rope->getHeight())},
                     a * 180.0f / Math::PI + 90.0f, {0.5f, 0.0f});
    }
    r.bant->draw(canvas, cx - 2.0f + x, ROPE_LENGTH + y, 0, {1.0f, 1.0f}, a * 90.0f / Math::PI + 45.0f, {0.5f, 0.5f});

    if (logoStep >= 1) {
        r.logo_text1->draw(canvas, cx - 76.0f, 166.0f, 0);
    }
    if (logoStep >= 2) {
        r.logo_text2->draw(canvas, cx - 73.0f, 234.0f, 0);
    }
    // Drawn after the cat, toy and words, so it lies over them; the clouds come on top of it.
    r.black_overlay->draw(canvas, cx - 187.0f, 0.0f, 0);
    r.cloud1->draw(canvas, cx - 249.0f, 180.0f + 10.0f * Math::cos(cloadTime), 0);
    r.cloud2->draw(canvas, cx + 89.0f, 175.0f + 10.0f * Math::cos(cloadTime + 5.0f), 0);

    SScene::redraw(canvas);
}

void IntroLogo::destroy() {
    // Null if onInitialized has not run. The cat goes first because its armature was set up with
    // sprites that sceneResources owns.
    if (catAnimation) {
        catAnimation->destroy();
    }
    ShellScene::destroy();
}

} // namespace com::velk::quillmoor::scenes::introLogo
