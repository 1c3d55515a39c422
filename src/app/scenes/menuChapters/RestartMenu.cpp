/*
 * Runs the two-button dialog that restarts or continues the active level. makeAction turns touches
 * into clickedButton, update eases the button scales toward that state, and redraw paints the
 * result. On release, makeAction hands over to releaseTouch, which closes the dialog, sends the
 * owner to another scene or does nothing. The dialog reaches its owner and the sprites through
 * plain pointers, so both must outlive their use here, and the sprites must exist before touches
 * or drawing arrive.
 */
#include "app/scenes/menuChapters/RestartMenu.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "app/scenes/menuChapters/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::menuChapters {

using core::misc::Common;
using core::misc::DrawFont;
using core::misc::GameAction;
using managers::SettingsManager;

// The owner's resources object must already exist, because its pointer is copied here and not
// refreshed. Its sprites may come later: only texts are read now.
RestartMenu::RestartMenu(MenuChapters* owner)
    : main(owner), sceneResources(owner->getSceneResources()), resourcesManager(owner->resourcesManager) {
    // x counts from the canvas middle, y is absolute. Slot 0 is restart and slot 1 continue in
    // each of these arrays, matching the BUTTON constants.
    buttonsPositions = {core::misc::Vector2{-100.0f, 330.0f}, core::misc::Vector2{100.0f, 330.0f}};
    // Read once: the dialog keeps the language it was built in.
    buttonsTitle = {resourcesManager->getText("level_restart"), resourcesManager->getText("level_continue")};
    buttonsIcons = {2, 1};
    buttonsColors = {2, 1};
    buttonsScale = {1.0f, 1.0f};
}

void RestartMenu::activate() {
    active = true;
    clickedButton = -1;
    buttonsScale.fill(1.0f);
    if (main->videoAdManager != nullptr) {
        main->videoAdManager->checkReload(false);
    }
}

// Listeners of onClosed still see isActive() as true; the flag drops after they return.
void RestartMenu::close() {
    onClosed();
    active = false;
}

// The box is sized by menuIcons, not menuButtons, and ignores the press scale, so it does not
// shrink under the finger. With a 100 by 100 icon, restart covers x from 150 to 50 left of the
// middle and y from 280 to 380.
bool RestartMenu::checkButtonCollision(int index, float x, float y) const {
    const auto& icons = *sceneResources->menuIcons;
    const core::misc::Vector2 p = buttonsPositions.at(static_cast<std::size_t>(index));
    const float w = static_cast<float>(icons.getWidth());
    const float h = static_cast<float>(icons.getHeight());
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2) + p.x;
    return Common::checkPointCollision(x, y, cx - w / 2.0f, p.y - h / 2.0f, w, h);
}

void RestartMenu::makeAction(GameAction& gameAction) {
    if (gameAction.action == GameAction::TOUCH_UP) {
        if (gameAction.inTouchDistance()) {
            // Must come before clickedButton is cleared: the release acts on the button found by
            // the last down or move.
            releaseTouch();
        }
        clickedButton = -1;
        gameAction.resetTouch();
        return;
    }
    if (gameAction.action != GameAction::TOUCH_DOWN && gameAction.action != GameAction::TOUCH_MOVE) {
        return;
    }
    // Cleared before each new test, so sliding off a button or out of touch distance cancels the
    // press.
    clickedButton = -1;
    if (!gameAction.inTouchDistance()) {
        return;
    }
    const float x = std::trunc(gameAction.currentPosition.x);
    const float y = std::trunc(gameAction.currentPosition.y);
    for (int i = 0; i < BUTTONS_COUNT; ++i) {
        if (checkButtonCollision(i, x, y)) {
            clickedButton = i;
        }
    }
}

void RestartMenu::releaseTouch() {
    const core::misc::Vector2 p = main->gameAction->currentPosition;
    const auto& panel = *sceneResources->restartMenu;
    const float left = static_cast<float>(GameManager::GAME_WIDTH / 2) + PANEL_X;
    if (!Common::checkPointCollision(p.x, p.y, left, PANEL_Y, static_cast<float>(panel.getWidth()),
                                     static_cast<float>(panel.getHeight()))) {
        onClosed();
        active = false;
        return;
    }
    SettingsManager& settings = *main->settingsManager;
    // Both button branches assign this and the remaining one returns, so it is never read unset.
    int next;
    if (clickedButton == BUTTON_CONTINUE) {
        onClosed();
        next = ScenesCodes::SCENE_GAME;
    } else if (clickedButton == BUTTON_RESTART) {
        onClosed();
        // The started mark is set after the reset, so the reset cannot wipe it, and saved once
        // both changes are in place.
        settings.resetLevelStatus(settings.activeLevel, false);
        settings.setState(settings.activeLevel, SettingsManager::STATE_LEVEL_STARTED, 1);
        settings.saveState();
        next = ScenesCodes::SCENE_INTRO_WELCOME;
    } else {
        return; // on the panel but off the buttons
    }
    // The dialog stays active: the scene is leaving.
    main->close(next, false);
    // Runs only for the two buttons, after the scene change was requested. With no manager or no
    // loaded video the scene simply changes.
    if (main->videoAdManager != nullptr && main->videoAdManager->isVideoLoaded(false)) {
        main->videoAdManager->showVideo(false);
    }
}

void RestartMenu::update() {
    for (int i = 0; i < BUTTONS_COUNT; ++i) {
        // Each call covers half the remaining distance: a pressed button goes 1.0, 0.95, 0.925 and
        // so on toward 0.9. With clickedButton at -1 both return to 1.0.
        const float target = i == clickedButton ? 0.9f : 1.0f;
        float& scale = buttonsScale[static_cast<std::size_t>(i)];
        scale += (target - scale) * 0.5f;
    }
}

void RestartMenu::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = GameManager::GAME_WIDTH / 2;
    // Painted first, so the panel, title and buttons lie over the dark layer.
    canvas.drawColorRectangle({0.0f, 0.0f, 0.0f, 0.7f}, {0.0f, 0.0f},
                              {static_cast<float>(GameManager::GAME_WIDTH), 640.0f});
    sceneResources->restartMenu->draw(canvas, static_cast<float>(cx) + PANEL_X, PANEL_Y, 0);
    if (resourcesManager->defaultFont) {
        resourcesManager->defaultFont->textOut(&canvas, static_cast<float>(cx), 170.0f,
                                               resourcesManager->getText("restart_title"), 0.0f, 0,
                                               DrawFont::ALIGN_CENTER, 0.55f);
    }
    for (int i = 0; i < BUTTONS_COUNT; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The press scale multiplies the base size of 0.9: 0.9 at rest, about 0.81 when fully
        // pressed.
        const float s = buttonsScale[index] * buttonScale;
        const float drawX = static_cast<float>(cx) + buttonsPositions[index].x;
        sceneResources->menuButtons->draw(canvas, drawX, buttonsPositions[index].y, buttonsColors[index], {s, s}, 0.0f,
                                          {0.5f, 0.5f});
        drawButtonIcon(canvas, drawX, i);
        drawButtonText(canvas, drawX, i);
    }
}

void RestartMenu::drawButtonIcon(core::graphics::GameCanvas& canvas, float drawX, int index) {
    const auto i = static_cast<std::size_t>(index);
    const float s = buttonsScale[i] * buttonScale;
    sceneResources->menuIcons->draw(canvas, drawX + 1.0f, buttonsPositions[i].y + 1.0f, buttonsIcons[i], {s, s}, 0.0f,
                                    {0.5f, 0.5f});
}

void RestartMenu::drawButtonText(core::graphics::GameCanvas& canvas, float drawX, int index) {
    if (!resourcesManager->defaultFont) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // The title hangs from the button's unscaled height, so it stays put during a press. A height
    // of 120 gives 330 + 60 - 15 = 375.
    const float y = buttonsPositions[i].y + static_cast<float>(sceneResources->menuButtons->getHeight() / 2) - 15.0f;
    resourcesManager->defaultFont->textOut(&canvas, drawX, y, buttonsTitle[i], -15.0f, 0, DrawFont::ALIGN_CENTER,
                                           0.45f);
}

} // namespace com::velk::quillmoor::scenes::menuChapters
