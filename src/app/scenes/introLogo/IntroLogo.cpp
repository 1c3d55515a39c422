#include "app/scenes/introLogo/IntroLogo.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/scenes/ScenesCodes.h"
#include "core/graphics/GameCanvas.h"

namespace com::velk::quillmoor::scenes::introLogo {

IntroLogo::IntroLogo(ScenesManager* manager) : PlainScene(manager, "Velk Forge", {0.05f, 0.05f, 0.05f, 1.0f}) {
    onInitialized();
}

void IntroLogo::initFadeAnimation() {
    fadeMode = FADE_MODE_ALPHA;
    SScene::initFadeAnimation();
}

void IntroLogo::update() {
    PlainScene::update();
    if (state != STATE_NORMAL) {
        return;
    }
    if (timeline < TIMELINE_FRAMES) {
        ++timeline;
    }
    if (timeline >= TIMELINE_FRAMES && !isAnimated()) {
        close(ScenesCodes::SCENE_INTRO_MAIN, false);
    }
}

void IntroLogo::onTapElsewhere() {
    if (timeline < SKIP_FRAME) {
        timeline = SKIP_FRAME;
    }
}

void IntroLogo::onBack() {
    close(ScenesCodes::SCENE_INTRO_MAIN, false);
}

void IntroLogo::drawContent(core::graphics::GameCanvas& canvas) {
    // A spinning mark stands in for the animated logo.
    const float cx = static_cast<float>(GameManager::GAME_WIDTH) * 0.5f;
    const float angle = static_cast<float>(timeline) * 0.08f;
    const core::misc::Vector2 points[] = {{cx + 60.0f * std::cos(angle), 360.0f + 60.0f * std::sin(angle)},
                                          {cx + 60.0f * std::cos(angle + 2.094f), 360.0f + 60.0f * std::sin(angle + 2.094f)},
                                          {cx + 60.0f * std::cos(angle + 4.189f), 360.0f + 60.0f * std::sin(angle + 4.189f)}};
    canvas.drawColorTriangle({0.95f, 0.6f, 0.2f, 1.0f}, points);
}

} // namespace com::velk::quillmoor::scenes::introLogo
