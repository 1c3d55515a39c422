/*
 * Shows the settings screen and applies a choice as soon as its button is released. onTouchMoved
 * records the button under the finger in clickedButton, releaseTouch acts on it and onTouchUp
 * clears it, so the release has to be handled before the clearing. update and redraw read the same
 * field to shrink the pressed button. Changes go into settingsManager and are saved, then passed
 * on to the texts or the volumes.
 */
#include "app/scenes/menuSettings/MenuSettings.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/menuSettings/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"

namespace com::velk::quillmoor::scenes::menuSettings {

using core::misc::Common;
using core::misc::DrawFont;
using core::misc::GameAction;
using core::misc::Vector2;
using misc::MainControls;

MenuSettings::MenuSettings(ScenesManager* manager) : ShellScene(manager) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    loadResources(*sceneResources);
}

// Defined here, where SceneResources is a complete type, as the unique_ptr needs in order to
// delete it.
MenuSettings::~MenuSettings() = default;

void MenuSettings::onInitialized() {
    SScene::onInitialized();
    makeControls({MainControls::NONE, MainControls::NONE, MainControls::BUTTON_BACK, MainControls::NONE});
    // Reads the width of menuButtons, so the sprites must be made before this runs.
    updatePositions();
    // The titles are text keys, looked up when drawn. The middle entries of the title, icon and
    // colour arrays are placeholders: the language button is drawn with a flag and a name from
    // LANG_TITLE.
    buttonsTitle = {"settings_sound", "", "settings_about"};
    buttonsIcons = {settingsManager != nullptr && !settingsManager->soundsEnabled ? ICON_SOUND_OFF : ICON_SOUND_ON, 0, 7};
    buttonsColors = {3, 0, 1};
    buttonsScale.fill(1.0f);
    clickedButton = MainControls::NONE;
}

void MenuSettings::updatePositions() {
    const int w = sceneResources->menuButtons->getWidth();
    // These are centre points, ten units of gap apart. With a width of 150 they fall at the canvas
    // middle minus 160, the middle, and the middle plus 160.
    const int left = GameManager::GAME_WIDTH / 2 - w - 10;
    for (int j = 0; j < BUTTONS_COUNT; ++j) {
        buttonsPositions[static_cast<std::size_t>(j)] = {static_cast<float>(left + j * (w + 10)), BUTTONS_Y};
    }
}

int MenuSettings::languageIndex() const {
    // Looks at the resources manager's code, not the saved setting, so the flag and name follow
    // the language whose texts are in use.
    const auto it = std::find(LANG_ORDER.begin(), LANG_ORDER.end(), resourcesManager->langCode);
    return it == LANG_ORDER.end() ? 0 : static_cast<int>(it - LANG_ORDER.begin());
}

void MenuSettings::onBackPressed() {
    close(ScenesCodes::SCENE_INTRO_MAIN, false);
}

void MenuSettings::onTouchUp() {
    clickedButton = MainControls::NONE;
}

void MenuSettings::onTouchMoved(GameAction& gameAction) {
    clickedButton = MainControls::NONE;
    // A press on the main controls wins over the three buttons, so one touch cannot mark both.
    if (!gameAction.inTouchDistance() || mainControls->isAnyButtonClicked()) {
        return;
    }
    const auto& buttons = *sceneResources->menuButtons;
    for (int j = 0; j < BUTTONS_COUNT; ++j) {
        const Vector2 p = buttonsPositions[static_cast<std::size_t>(j)];
        if (Common::checkButtonCollision(p.x, p.y, buttons.getWidth(), buttons.getHeight(),
                                         gameAction.currentPosition.x, gameAction.currentPosition.y)) {
            clickedButton = j;
        }
    }
}

void MenuSettings::releaseTouch() {
    if (mainControls->isButtonClicked(MainControls::BUTTON_BACK)) {
        gameSounds->playSound(gameSounds->click, false);
        close(ScenesCodes::SCENE_INTRO_MAIN, false);
        return;
    }
    if (clickedButton == MainControls::NONE) {
        return;
    }
    // Played before the switch, so turning the sound off still starts its click at the old volume.
    gameSounds->playSound(gameSounds->click, false);
    switch (clickedButton) {
    case BUTTON_ABOUT:
        settingsManager->aboutCloseScene = ScenesCodes::SCENE_MENU_SETTINGS;
        close(ScenesCodes::SCENE_INTRO_ABOUT, false);
        break;
    case BUTTON_LANGUAGE: {
        // Wraps around: from "tr" at 7, 8 % 8 gives 0, "en". An unlisted language counts as 0, so
        // it moves on to "ru".
        const auto next = static_cast<std::size_t>((languageIndex() + 1) % static_cast<int>(LANG_ORDER.size()));
        // Stored before reloadTexts, which is given no language of its own.
        settingsManager->langCode = LANG_ORDER[next];
        settingsManager->saveState();
        // Texts and fonts switch at once; the captions are read every frame.
        resourcesManager->reloadTexts();
        break;
    }
    case BUTTON_SOUND: {
        settingsManager->soundsEnabled = !settingsManager->soundsEnabled;
        settingsManager->saveState();
        const float volume = settingsManager->soundsEnabled ? 1.0f : 0.0f;
        resourcesManager->musicManager->setGlobalVolume(volume);
        resourcesManager->soundsProvider->setGlobalVolume(volume);
        // Heard only when sound has just been switched on.
        gameSounds->playSound(gameSounds->click, false);
        // redraw takes the icon from this array, not from the setting, so it has to be changed
        // along with it.
        buttonsIcons[BUTTON_SOUND] = settingsManager->soundsEnabled ? ICON_SOUND_ON : ICON_SOUND_OFF;
        break;
    }
    default:
        break;
    }
}

void MenuSettings::update() {
    SScene::update();
    for (int j = 0; j < BUTTONS_COUNT; ++j) {
        float& scale = buttonsScale[static_cast<std::size_t>(j)];
        // Halves the distance to the target on each call: a released button goes 0.9, 0.95, 0.975
        // and on toward 1.0.
        scale += ((j == clickedButton ? 0.9f : 1.0f) - scale) * 0.5f;
    }
    if (mainControls) {
        mainControls->update();
    }
}

std::string MenuSettings::getButtonCaption(int index) const {
    if (index == BUTTON_LANGUAGE) {
        return LANG_TITLE[static_cast<std::size_t>(languageIndex())];
    }
    // An index outside the three buttons makes at() throw std::out_of_range.
    return resourcesManager->getText(buttonsTitle.at(static_cast<std::size_t>(index)));
}

void MenuSettings::redraw(core::graphics::GameCanvas& canvas) {
    // Recomputed each frame, so drawing and the next touch test share positions that fit the
    // current sprite width.
    updatePositions();
    const SceneResources& res = *sceneResources;
    res.drawBackground(canvas);
    // Fetched anew for each frame, since a language switch can replace the font; do not keep this
    // raw pointer.
    const DrawFont* font = resourcesManager->defaultFont.get();
    const float captionOffset = static_cast<float>(res.menuButtons->getHeight() / 2 + 5);
    for (int j = 0; j < BUTTONS_COUNT; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const float s = buttonsScale[i];
        const Vector2 p = buttonsPositions[i];
        if (j == BUTTON_LANGUAGE) {
            // The language index doubles as the frame number, so the flags must stay in the order
            // of LANG_ORDER.
            res.flagIcons->draw(canvas, p.x, p.y, languageIndex(), {s, s}, 0.0f, {0.5f, 0.5f});
        } else {
            res.menuButtons->draw(canvas, p.x, p.y, buttonsColors[i], {s, s}, 0.0f, {0.5f, 0.5f});
            res.menuIcons->draw(canvas, p.x + 3.0f, p.y + 3.0f, buttonsIcons[i], {s, s}, 0.0f, {0.5f, 0.5f});
        }
        // Captions ignore the press scale and keep their size and place while the button shrinks.
        if (font != nullptr) {
            font->textOut(&canvas, p.x, p.y + captionOffset, getButtonCaption(j), 0.0f, 0, DrawFont::ALIGN_CENTER,
                          0.5f);
        }
    }
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(GameManager::GAME_WIDTH / 2), 40.0f,
                      resourcesManager->getText("settings_title"), 0.0f, 0, DrawFont::ALIGN_CENTER, 1.0f);
    }
    // Drawn after the buttons, so the controls lie on top, and whatever the base scene draws comes
    // over both.
    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes::menuSettings
