/*
 * Runs a wrapping carousel of chapter cards with a restart dialog on top. activeChapter is the
 * fractional position being drawn, targetChapter the whole position it settles on, and
 * getMappingId() turns a whole position into a level. makeAction() routes input to the dialog, the
 * buttons or a drag; update() then moves activeChapter by drag, fling or easing, in that order of
 * precedence, and redraw() draws from it. A new target goes through setTargetChapter(), which also
 * saves its level as the active one.
 */
#include "app/scenes/menuChapters/MenuChapters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/menuChapters/RestartMenu.h"
#include "app/scenes/menuChapters/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::menuChapters {

using core::misc::Common;
using core::misc::DrawFont;
using core::misc::GameAction;
using core::misc::Math;
using managers::SettingsManager;
using misc::MainControls;

namespace {

int roundChapter(float value) {
    return static_cast<int>(Math::round(value));
}

} // namespace

MenuChapters::MenuChapters(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

MenuChapters::~MenuChapters() = default;

void MenuChapters::onInitialized() {
    SScene::onInitialized();
    makeControls({MainControls::NONE, MainControls::NONE, MainControls::BUTTON_BACK, MainControls::NONE});
    restartMenu = std::make_unique<RestartMenu>(this);
    // Closing the dialog restores the music that releaseTouch() lowered.
    restartMenu->onClosed.add([this] { onRestartMenuClosed(); });
    const auto& mapping = SettingsManager::LEVELS_ORDER_MAPPING;
    const auto found = std::find(mapping.begin(), mapping.end(), settingsManager->activeLevel);
    // The setting holds a level, not a position, so it is searched for; an unknown level falls
    // back to position 0, and setTargetChapter() then saves that position's level in its place.
    const int index = found == mapping.end() ? 0 : static_cast<int>(found - mapping.begin());
    setTargetChapter(index);
    buttonScale = 1.0f;
    activeChapter = static_cast<float>(targetChapter);
    startIntroMusic();
}

// Positions may run below 0 or past the end as the carousel wraps. With 5 entries, 6 must give
// index 1 and -1 index 4; a negative remainder would turn into a huge index in the cast.
int MenuChapters::getMappingId(int id) {
    const auto& mapping = SettingsManager::LEVELS_ORDER_MAPPING;
    return mapping[static_cast<std::size_t>(Common::mod(id, static_cast<int>(mapping.size())))];
}

void MenuChapters::setTargetChapter(int value) {
    targetChapter = value;
    settingsManager->activeLevel = getMappingId(value);
    settingsManager->saveState();
}

bool MenuChapters::isAnnounced(int level) const {
    // A price of -1 marks a level as announced; level indexes the table directly, so it must lie
    // within it.
    return SettingsManager::LEVEL_PRICE[static_cast<std::size_t>(level)] == -1;
}

bool MenuChapters::isUpdateShown(int level) const {
    // Without remote settings the limit is 1. With a limit of 5, an announced level 5 offers the
    // update, while level 6 does not.
    const int lastAvailable = remoteSettingsManager != nullptr ? remoteSettingsManager->lastAvailableLevel : 1;
    return isAnnounced(level) && lastAvailable >= level;
}

void MenuChapters::makeAction(GameAction& gameAction) {
    SScene::makeAction(gameAction);
    // Input is dropped during a fade, and before onInitialized() has built the dialog.
    if (isAnimated() || !restartMenu) {
        return;
    }
    if (gameAction.action == GameAction::BACK_BUTTON_PRESSED) {
        if (restartMenu->isActive()) {
            restartMenu->close();
        } else {
            close(ScenesCodes::SCENE_INTRO_MAIN, false);
        }
        return;
    }
    // An open dialog takes the remaining input, so the cards beneath cannot be dragged or tapped.
    if (restartMenu->isActive()) {
        restartMenu->makeAction(gameAction);
        return;
    }
    if (gameAction.action == GameAction::TOUCH_UP) {
        if (gameAction.inTouchDistance()) {
            releaseTouch();
        } else if (!buttonClicked) {
            // A release away from the start snaps to the nearest chapter: a drag from 2 to 2.6
            // makes 3 the target.
            setTargetChapter(roundChapter(activeChapter));
            if (dragged) {
                const float step = gameAction.currentPosition.x - gameAction.lastPosition.x;
                swapSpeed = std::clamp(step, -MAX_SWAP_SPEED, MAX_SWAP_SPEED);
                if (targetChapter != lastActiveChapter) {
                    gameSounds->playSound(activeChapter > static_cast<float>(lastActiveChapter) ? gameSounds->swap3
                                                                                             : gameSounds->swap4,
                                          false);
                } else if (std::fabs(swapSpeed) > 1.0f) {
                    gameSounds->playSound(swapSpeed > 0.0f ? gameSounds->swap3 : gameSounds->swap4, false);
                }
            }
        }
        // Cleared only after releaseTouch(), which reads these flags and the controls' state.
        dragged = false;
        buttonClicked = false;
        updateButtonClicked = false;
        mainControls->reset();
        gameAction.resetTouch();
        return;
    }
    if (gameAction.action != GameAction::TOUCH_DOWN && gameAction.action != GameAction::TOUCH_MOVE) {
        return;
    }
    // Has to come before getClickedButtonId() below, which tells whether this touch hit a control.
    mainControls->checkTouch();
    if (gameAction.action != GameAction::TOUCH_DOWN) {
        return;
    }
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    buttonClicked = Common::checkButtonCollision(cx, UPDATE_BUTTON_Y, UPDATE_BUTTON_WIDTH, UPDATE_BUTTON_HEIGHT,
                                                 gameAction.currentPosition.x, gameAction.currentPosition.y);
    if (buttonClicked) {
        if (isUpdateShown(getMappingId(targetChapter))) {
            updateButtonClicked = true;
            dragged = false;
            activeChapterOffset = activeChapter - static_cast<float>(targetChapter);
            return;
        }
        // No update button is shown here, so the touch may start a drag like any other.
        buttonClicked = false;
    }
    dragged = mainControls->getClickedButtonId() == -1;
    if (dragged) {
        // Kept for the release, which compares it with the new target to pick a sound.
        lastActiveChapter = roundChapter(activeChapter);
    }
    // Records how far the carousel was from its target, so a touch during easing does not make it
    // jump.
    activeChapterOffset = activeChapter - static_cast<float>(targetChapter);
}

void MenuChapters::releaseTouch() {
    if (mainControls->isButtonClicked(MainControls::BUTTON_BACK)) {
        gameSounds->playSound(gameSounds->click, false);
        close(ScenesCodes::SCENE_INTRO_MAIN, false);
        return;
    }
    if (buttonClicked) {
        if (updateButtonClicked) {
            scenesManager->openMarketPage();
        }
        return;
    }
    const int level = getMappingId(targetChapter);
    const int cx = GameManager::GAME_WIDTH / 2;
    const int halfCard = sceneResources->chaptersIcons->getWidth() / 2 + 10;
    const float x = gameAction->currentPosition.x;
    // Only x is tested: height does not matter once the buttons have been ruled out. Locked and
    // announced levels ignore the tap.
    if (!(x > static_cast<float>(cx - halfCard) && x < static_cast<float>(cx + halfCard)) ||
        !settingsManager->isLevelUnlocked(level) || isAnnounced(level)) {
        return;
    }
    // The carousel stays on the level the tap acted on: a fling left running would settle elsewhere and
    // make another level the active one under the dialog or the story that follows.
    swapSpeed = 0.0f;
    // A started level asks through the dialog first; one not yet started goes straight to the
    // welcome scene.
    if (settingsManager->getState(level, SettingsManager::STATE_LEVEL_STARTED) > 0) {
        gameSounds->playSound(gameSounds->click, false);
        setMusicVolume(0.5f);
        restartMenu->activate();
        return;
    }
    close(ScenesCodes::SCENE_INTRO_WELCOME, false);
    if (!settingsManager->isNewPlayer()) {
        showVideoAd(true);
    }
}

void MenuChapters::onRestartMenuClosed() {
    setMusicVolume(1.0f);
}

void MenuChapters::setMusicVolume(float volumeWhenOn) {
    // With sounds off the volume is 0 whatever was asked for, so closing the dialog cannot bring
    // the music back.
    resourcesManager->musicManager->setGlobalVolume(settingsManager->soundsEnabled ? volumeWhenOn : 0.0f);
}

void MenuChapters::update() {
    SScene::update();
    buttonScale += ((buttonClicked ? 0.9f : 1.0f) - buttonScale) * 0.5f;
    if (dragged) {
        // A drag of 250 to the left adds 0.5 to the position.
        activeChapter = activeChapterOffset + (gameAction->startPosition.x - gameAction->currentPosition.x) * 0.002f +
                        static_cast<float>(targetChapter);
    } else if (std::fabs(swapSpeed) > 0.5f) {
        // The speed halves each frame and the position moves against it: from 2 it moves -0.05,
        // then -0.025, and at 0.5 the fling ends.
        swapSpeed *= 0.5f;
        activeChapter += swapSpeed * -0.05f;
        if (!(std::fabs(swapSpeed) > 0.5f)) {
            // The fling may have passed into another chapter, so the target is chosen again.
            setTargetChapter(roundChapter(activeChapter));
        }
    } else {
        // Closes a fifth of the gap per frame: from 2.6 towards 3 it goes to 2.68.
        activeChapter += (static_cast<float>(targetChapter) - activeChapter) * 0.2f;
    }
    if (restartMenu && restartMenu->isActive()) {
        restartMenu->update();
    }
    if (mainControls) {
        mainControls->update();
    }
}

void MenuChapters::redraw(core::graphics::GameCanvas& canvas) {
    sceneResources->drawBackground(canvas);
    const auto& border = *sceneResources->border;
    const auto& icons = *sceneResources->chaptersIcons;
    const int cw = border.getWidth();
    const int chh = border.getHeight();
    const int centreX = (GameManager::GAME_WIDTH - cw) / 2;
    const int cardY = (GameManager::GAME_HEIGHT - chh) / 2;
    const int b = static_cast<int>(activeChapter);
    int centreLevel = 0;
    for (int k = b - 1; k <= b + 1; ++k) {
        const float d = (static_cast<float>(k) - activeChapter) * static_cast<float>(cw);
        // The sign is kept apart because pow() of a negative base with a fractional exponent is
        // not a number. A distance of 100 becomes about 174.
        const float s = d > 0.0f ? 1.0f : -1.0f;
        // The offset grows a little faster than the distance, so the neighbours clear the middle card.
        const int cardX = static_cast<int>(s * std::pow(std::fabs(d), 1.12f) + static_cast<float>(centreX));
        const int level = getMappingId(k);
        const auto x = static_cast<float>(cardX);
        const auto y = static_cast<float>(cardY);
        if (cardX > -cw - 10 && cardX < GameManager::GAME_WIDTH + 10) {
            // Levels count from 1, sheet frames from 0.
            icons.draw(canvas, x + 43.0f, y + 30.0f, level - 1);
            border.draw(canvas, x, y - 10.0f, 0);
            // Only cards on the canvas get their lock drawn; off it they would only cost draw calls.
            if (!isAnnounced(level) && !settingsManager->isLevelUnlocked(level)) {
                sceneResources->lockFade->draw(canvas, x + 34.0f, y + 24.0f, 0);
                sceneResources->levelLock->draw(canvas, x + 140.0f, y + 105.0f, 0);
            }
        }
        // The text line belongs to the card less than 100 from the centre; while no card is that
        // near, centreLevel stays 0 and no line is drawn.
        if (std::abs(cardX - centreX) < 100) {
            centreLevel = level;
        }
    }
    if (centreLevel > 0) {
        drawLevelLine(canvas, centreLevel);
    }
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(GameManager::GAME_WIDTH / 2), 30.0f,
                      resourcesManager->getText("select_level_title"), 0.0f, 0, DrawFont::ALIGN_CENTER, 1.0f);
    }
    mainControls->redraw(canvas);
    if (restartMenu->isActive()) {
        restartMenu->redraw(canvas);
    }
    SScene::redraw(canvas);
}

void MenuChapters::drawLevelLine(core::graphics::GameCanvas& canvas, int level) {
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font == nullptr) {
        return;
    }
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    if (isAnnounced(level)) {
        if (!isUpdateShown(level)) {
            // A month of -1 selects the general text; 3 would use the key coming_m3.
            const int month = SettingsManager::NEXT_LEVEL_MONTH;
            const std::string text = month == -1 ? resourcesManager->getText("coming_soon")
                                                 : resourcesManager->getText("coming_m" + std::to_string(month));
            font->textOut(&canvas, cx, 510.0f, text, -15.0f, 560, DrawFont::ALIGN_CENTER, 0.8f);
            return;
        }
        sceneResources->unlockButton->draw(canvas, cx, UPDATE_BUTTON_Y, 0, {buttonScale, buttonScale}, 0.0f,
                                           {0.5f, 0.5f});
        // At scale 0.9 the label moves down by 2 to stay near the shrinking button's centre.
        font->textOut(&canvas, cx, 530.0f + 20.0f * (1.0f - buttonScale), resourcesManager->getText("btn_update"),
                      0.0f, 0, DrawFont::ALIGN_CENTER, 0.75f * buttonScale);
        return;
    }
    if (settingsManager->isLevelUnlocked(level)) {
        std::string text;
        if (settingsManager->getState(level, SettingsManager::STATE_LEVEL_STARTED) <= 0) {
            text = resourcesManager->getText("level_start");
        } else {
            // Times are counted in frames, 30 to the second: 5400 give 180 seconds.
            const int frames = settingsManager->getState(level, SettingsManager::STATE_GAME_TIME);
            text = resourcesManager->getText("level_time", {"time", Common::secToTime(frames / 30)});
        }
        font->textOut(&canvas, cx, 510.0f, text, 0.0f, 0, DrawFont::ALIGN_CENTER, 0.6f);
    }
    // Outside the unlocked branch, so a stored best time shows for a locked level as well; at 0
    // nothing is drawn.
    const int best = settingsManager->getBestTime(level);
    if (best > 0) {
        font->textOut(&canvas, cx, 560.0f,
                      resourcesManager->getText("level_best_time", {"time", Common::secToTime(best / 30)}), 0.0f, 0,
                      DrawFont::ALIGN_CENTER, 0.6f);
    }
}

} // namespace com::velk::quillmoor::scenes::menuChapters
