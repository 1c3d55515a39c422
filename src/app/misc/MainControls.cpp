/*
 * Places, hit-tests and draws the buttons of one scene. Parallel vectors hold each button's code,
 * caption key, scale, position and hidden flag, all indexed by slot. checkTouch() records the
 * pressed slot, isButtonClicked() translates it back to a code, update() eases the scales towards
 * it and redraw() draws the result. The recorded slot stays until the next checkTouch() or
 * reset().
 */
#include "app/misc/MainControls.h"

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/SScene.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"
#include "core/misc/TextsProvider.h"

namespace com::velk::quillmoor::misc {

using core::misc::Common;
using core::misc::DrawFont;
using core::misc::Vector2;

// The scene and the sprite are borrowed pointers that must outlive the bar; the sprite may be
// null, the scene may not. The vectors get the same length here and are never resized afterwards.
MainControls::MainControls(scenes::SScene* owner, const core::graphics::SimpleSprite* buttons, std::vector<int> codes)
    : scene(owner), sprite(buttons), buttonsCodes(std::move(codes)) {
    const std::size_t n = buttonsCodes.size();
    buttonsLabels.resize(n);
    buttonsScale.assign(n, 1.0f);
    buttonsPositions.assign(n, Vector2{});
    hiddenButtons.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        buttonsLabels[i] = labelKey(buttonsCodes[i]);
    }
    updatePositions();
}

// Gives the key of a text, not the text itself. Codes without a caption, NONE included, give no
// key.
std::optional<std::string> MainControls::labelKey(int code) {
    switch (code) {
    case BUTTON_INSTAGRAM:
        return "btn_instagram";
    case BUTTON_YOUTUBE:
        return "btn_youtube";
    case BUTTON_GAMES:
        return "btn_game1";
    default:
        return std::nullopt;
    }
}

std::string MainControls::getButtonLabel(int slot) const {
    const auto& key = buttonsLabels.at(static_cast<std::size_t>(slot));
    // Looked up at drawing time, so a caption shows its text once the texts have arrived.
    return key ? scene->resourcesManager->getText(*key) : std::string();
}

// Positions are recalculated only when the width changes. While the width is -1 nothing is placed
// and lastGameWidth stays as it was, so the next redraw tries again.
void MainControls::updatePositions() {
    const int width = GameManager::GAME_WIDTH;
    if (width == -1 || width == lastGameWidth) {
        return;
    }
    const float P = static_cast<float>(SETTINGS_BUTTON_POSITION);
    const float W = static_cast<float>(width);
    const float h = sprite != nullptr ? static_cast<float>(sprite->getHeight()) : 0.0f;
    const std::size_t n = buttonsCodes.size();
    // Slots past the end of the bar are ignored, which lets a scene pass fewer codes than there
    // are places.
    auto place = [&](std::size_t slot, float x, float y) {
        if (slot < n) {
            buttonsPositions[slot] = {x, y};
        }
    };
    auto codeAt = [&](std::size_t slot) { return slot < n ? buttonsCodes[slot] : NONE; };
    place(0, P, P);
    place(1, W - P, P);
    // With the default distance of 60 the button sits at y 580, or at 565 for BUTTON_INSTAGRAM.
    place(2, P, 640.0f - P - (codeAt(2) == BUTTON_INSTAGRAM ? 15.0f : 0.0f));
    place(3, W - P, 640.0f - P);
    // The code decides the place in slot 4. For a distance of 60 and a sprite height of 80,
    // BUTTON_HELP goes to y 145, BUTTON_ABOUT to 500 and others to 488.
    if (codeAt(4) == BUTTON_HELP) {
        place(4, W - P, P + h + 5.0f);
    } else if (codeAt(4) == BUTTON_ABOUT) {
        place(4, W - P, 640.0f - P - h);
    } else {
        place(4, W - P, 628.0f - P - h);
    }
    place(5, W - P, 616.0f - P - 2.0f * h);
    // This is the spot BUTTON_HELP takes in slot 4, so the two would overlap in one bar.
    if (codeAt(6) == BUTTON_GAMES) {
        place(6, W - P, P + h + 5.0f);
    } else {
        place(6, W - P, 589.0f - P - 3.0f * h);
    }
    place(7, W - P, 638.0f - P - 2.0f * h);
    place(8, P, 610.0f - P - h);
    lastGameWidth = width;
}

void MainControls::checkTouch() {
    // Cleared first, so a call without a valid touch leaves no button pressed.
    clickedButtonId = -1;
    const core::misc::GameAction& action = *scene->gameAction;
    if (!action.inTouchDistance() || !action.touchDown) {
        return;
    }
    // The touch area is 120 by default and follows the corner distance, not the size of the
    // sprite.
    const int side = SETTINGS_BUTTON_POSITION * 2;
    for (std::size_t i = 0; i < buttonsCodes.size(); ++i) {
        if (buttonsCodes[i] == NONE || hiddenButtons[i]) {
            continue;
        }
        if (Common::checkButtonCollision(buttonsPositions[i].x, buttonsPositions[i].y, side, side,
                                         action.currentPosition.x, action.currentPosition.y)) {
            // The loop goes on after a hit, so where areas overlap the highest slot wins.
            clickedButtonId = static_cast<int>(i);
        }
    }
}

bool MainControls::isButtonClicked(int code) const {
    if (clickedButtonId < 0 || static_cast<std::size_t>(clickedButtonId) >= buttonsCodes.size()) {
        // With nothing pressed, asking for NONE answers true.
        return code == NONE;
    }
    return buttonsCodes[static_cast<std::size_t>(clickedButtonId)] == code;
}

// Affects every slot carrying the code. Hidden buttons are skipped by both checkTouch() and
// redraw(), but a press already recorded remains.
void MainControls::hideButton(int code, bool hidden) {
    for (std::size_t i = 0; i < buttonsCodes.size(); ++i) {
        if (buttonsCodes[i] == code) {
            hiddenButtons[i] = hidden;
        }
    }
}

void MainControls::update() {
    for (std::size_t i = 0; i < buttonsScale.size(); ++i) {
        float target = static_cast<int>(i) == clickedButtonId ? 0.9f : 1.0f;
        // Covers half the remaining distance per call: a pressed button goes from 1.0 to 0.95,
        // then 0.925, approaching 0.9, and grows back the same way.
        buttonsScale[i] += (target - buttonsScale[i]) * 0.5f;
    }
}

void MainControls::redraw(core::graphics::GameCanvas& canvas) {
    // Picks up a width that became known or changed since the last frame, before the positions are
    // used.
    updatePositions();
    const DrawFont* font = scene->resourcesManager->defaultFont.get();
    for (std::size_t i = 0; i < buttonsCodes.size(); ++i) {
        if (buttonsCodes[i] == NONE || hiddenButtons[i]) {
            continue;
        }
        const Vector2 pos = buttonsPositions[i];
        const float scale = buttonsScale[i];
        if (sprite != nullptr) {
            sprite->draw(canvas, pos.x, pos.y, buttonsCodes[i], {scale, scale}, 0.0f, {0.5f, 0.5f});
        }
        // Without a font the captions are left out and the buttons still appear.
        if (buttonsLabels[i] && font != nullptr) {
            // The caption moves up as its button shrinks: 47 below the centre at full scale, 43 at
            // 0.9.
            const float y = pos.y + 47.0f - core::misc::Math::round((1.0f - scale) * 40.0f);
            font->textOut(&canvas, pos.x, y, getButtonLabel(static_cast<int>(i)), -17.0f, 0, DrawFont::ALIGN_CENTER,
                          0.25f);
        }
    }
}

} // namespace com::velk::quillmoor::misc
