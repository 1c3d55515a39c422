/*
 * Draws a flat screen of tappable rectangles and turns touches into hooks that a subclass
 * overrides. A release goes to the button bar first, then to the targets, and counts as a tap
 * elsewhere when neither takes it. redraw() leaves the base transition for last so that it covers
 * everything else. The bar is optional: until setButtons() is called, controls is null and its
 * uses are guarded.
 */
#include "app/scenes/PlainScene.h"

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/misc/MainControls.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes {

using core::misc::Color;
using core::misc::DrawFont;
using core::misc::GameAction;

PlainScene::PlainScene(ScenesManager* manager, std::string sceneTitle, Color color)
    : SScene(manager), title(std::move(sceneTitle)), background(color) {}

PlainScene::~PlainScene() = default;

void PlainScene::setButtons(std::vector<int> codes) {
    controls = std::make_unique<misc::MainControls>(this, resourcesManager->controlsMain.get(), std::move(codes));
}

void PlainScene::makeAction(GameAction& action) {
    SScene::makeAction(action);
    // Back presses are dropped here as well as touches, so onBack() cannot start a second close
    // while one is running.
    if (isAnimated()) {
        return;
    }
    switch (action.action) {
    case GameAction::TOUCH_DOWN:
    case GameAction::TOUCH_MOVE:
        if (controls) {
            controls->checkTouch();
        }
        break;
    case GameAction::TOUCH_UP:
        // A release too far from the press triggers nothing, yet still goes on to the resets
        // below, so no pressed state is carried into the next touch.
        if (action.inTouchDistance()) {
            if (controls && controls->isAnyButtonClicked()) {
                for (int code = misc::MainControls::BUTTON_PAUSE; code <= misc::MainControls::BUTTON_CLOSE; ++code) {
                    if (controls->isButtonClicked(code)) {
                        // ScenesManager holds back a scene switch asked for in a hook until
                        // makeAction() returns, so controls still exists for the reset() below.
                        onButton(code);
                        break;
                    }
                }
            } else {
                const auto p = action.currentPosition;
                bool hit = false;
                for (const Target& t : targets) {
                    if (core::misc::Common::checkPointCollision(p.x, p.y, t.x, t.y, t.width, t.height)) {
                        hit = true;
                        // The first match ends the search, so where targets overlap the one listed
                        // earlier wins; leaving the loop at once also lets the handler change
                        // targets.
                        onTarget(t.id);
                        break;
                    }
                }
                if (!hit) {
                    onTapElsewhere();
                }
            }
        }
        if (controls) {
            controls->reset();
        }
        action.resetTouch();
        break;
    case GameAction::BACK_BUTTON_PRESSED:
        onBack();
        break;
    default:
        break;
    }
}

void PlainScene::update() {
    SScene::update();
    // ScenesManager forwards updates only to an initialized scene, so loading time is not counted,
    // but the opening transition is.
    ++framesSinceInit;
    if (controls) {
        controls->update();
    }
}

void PlainScene::drawText(core::graphics::GameCanvas& canvas, float x, float y, const std::string& text,
                          float scale) const {
    if (resourcesManager != nullptr && resourcesManager->defaultFont) {
        resourcesManager->defaultFont->textOut(&canvas, x, y, text, 0.0f, 0, DrawFont::ALIGN_CENTER, scale);
    }
}

void PlainScene::redraw(core::graphics::GameCanvas& canvas) {
    const float width = static_cast<float>(GameManager::GAME_WIDTH);
    canvas.drawColorRectangle(background, {0.0f, 0.0f}, {width, 640.0f});
    drawText(canvas, width * 0.5f, 90.0f, title, 0.9f);
    if (!subtitle.empty()) {
        drawText(canvas, width * 0.5f, 160.0f, subtitle, 0.45f);
    }
    for (const Target& t : targets) {
        canvas.drawColorRectangle({1.0f, 1.0f, 1.0f, 0.25f}, {t.x, t.y}, {t.width, t.height});
        drawText(canvas, t.x + t.width * 0.5f, t.y + t.height * 0.5f - 18.0f, t.label, 0.5f);
    }
    drawContent(canvas);
    if (controls) {
        controls->redraw(canvas);
    }
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes
