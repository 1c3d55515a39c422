/*
 * Runs a keypad lock on which a code is typed key by key. A press in hitTest only pushes a key
 * down; the release passes through releaseKey, which adds the digit, keeps the newest ones and
 * compares them with the answer. Solving sets and saves the state slot, and from then on update
 * counts frames, which drive the flicker of the lights and finally close the game. The key held
 * down is kept in selectedButton, shared by hitTest, releaseKey and update.
 */
#include "app/scenes/game/common/MiniGameElock.h"

#include <algorithm>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;
using core::misc::DrawFont;

namespace {

int halfWidth() {
    return GameManager::GAME_WIDTH / 2;
}

} // namespace

MiniGameElock::Setup MiniGameElock::setupGame() {
    return {"", 0, 0};
}

MiniGameElock::MiniGameElock(Game* owner, const Setup& setup)
    : SMiniGame(owner), buttonsColor(setup.buttonsColor), settingsStateId(setup.settingsStateId),
      targetCode(setup.targetCode) {
    // all_of is true for an empty string, so emptiness has to be tested separately. A code that
    // fails is only logged, and the lock is still built.
    const bool typeable = !targetCode.empty() && std::all_of(targetCode.begin(), targetCode.end(),
                                                            [](char c) { return c >= '1' && c <= '9'; });
    if (!typeable) {
        platform::Log::line("MiniGameElock: the code \"" + targetCode + "\" of state slot " +
                            std::to_string(settingsStateId) + " cannot be typed on the keys 1-9");
    }
    enteredCode.clear();
    gameCompleted = false;
    // Current and target scale start equal, so the keys stand still at full size until one is
    // pressed.
    buttonsScale.fill(1.0f);
    buttonsScaleTarget.fill(1.0f);
}

MiniGameElock::~MiniGameElock() = default;

float MiniGameElock::getButtonScale(int key) const {
    return key >= 0 && key < KEYS_COUNT ? buttonsScale[static_cast<std::size_t>(key)] : 0.0f;
}

// Keys are numbered from 0, row by row from the top left: the remainder by FIELD_SIZE gives the
// column and the quotient the row. The digit on a key is its number plus one.
int MiniGameElock::keyAt(int hitX, int hitY) const {
    const int cx = halfWidth();
    for (int k = 0; k < KEYS_COUNT; ++k) {
        const int c = k % FIELD_SIZE;
        const int r = k / FIELD_SIZE;
        if (Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                        static_cast<float>(cx - 140 + KEY_STEP * c),
                                        static_cast<float>(206 + KEY_STEP * r), KEY_SIZE, KEY_SIZE)) {
            return k;
        }
    }
    return -1;
}

bool MiniGameElock::isOnBoard(int hitX, int hitY) const {
    // The whole drawn lock: the light above, the background below it, and the keys whatever the
    // pictures' sizes, so that a tap on a key never also closes the lock.
    const int cx = halfWidth();
    const int left = cx - 207;
    const int top = 100;
    // Right and bottom start from the last key's far corner and only ever grow, so a small or
    // missing picture cannot cut keys off. The left edge needs no such step, as cx - 207 already
    // lies left of the keys at cx - 140 and the lights at cx - 60.
    int right = cx - 140 + KEY_STEP * (FIELD_SIZE - 1) + KEY_SIZE;
    int bottom = 206 + KEY_STEP * (FIELD_SIZE - 1) + KEY_SIZE;
    if (background) {
        right = std::max(right, left + background->getWidth());
        bottom = std::max(bottom, 140 + background->getHeight());
    }
    // The light counts only when it is really drawn, which takes both the switch and the picture.
    if (lightsEnabled && lightsBgSprite) {
        right = std::max(right, cx - 60 + lightsBgSprite->getWidth());
        bottom = std::max(bottom, top + lightsBgSprite->getHeight());
    }
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), static_cast<float>(left),
                                       static_cast<float>(top), static_cast<float>(right - left),
                                       static_cast<float>(bottom - top));
}

bool MiniGameElock::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (!release && !gameCompleted) {
        // A key still down from an earlier press must come up first. Once selectedButton is
        // overwritten nothing would reset its target scale, and it would stay drawn as pressed.
        releaseKey(false);
        selectedButton = keyAt(hitX, hitY);
        if (selectedButton >= 0) {
            buttonsScaleTarget[static_cast<std::size_t>(selectedButton)] = PRESSED_SCALE;
            if (game->gameSounds != nullptr) {
                game->gameSounds->playSound(game->gameSounds->codeClick, false);
            }
        }
    } else {
        // Once solved, keys only come up: nothing more is typed.
        releaseKey(release && inTouchDistance && !gameCompleted);
    }
    return isOnBoard(hitX, hitY);
}

void MiniGameElock::releaseKey(bool type) {
    if (selectedButton < 0) {
        return;
    }
    buttonsScaleTarget[static_cast<std::size_t>(selectedButton)] = 1.0f;
    const int key = selectedButton;
    // The key is forgotten before anything is typed, so a second call for the same press returns
    // at the top and cannot add the digit twice.
    selectedButton = -1;
    if (!type) {
        return;
    }
    // Key 0 adds '1' and key 4 adds '5'.
    enteredCode += static_cast<char>('1' + key);
    // Only as many digits as the answer has are kept, so a wrong start needs no clearing. With the
    // answer 123, typing 9, 1, 2 leaves 912; a 3 makes 9123, the 9 is dropped and 123 matches.
    if (enteredCode.size() > targetCode.size()) {
        enteredCode.erase(0, enteredCode.size() - targetCode.size());
    }
    // With an empty answer the trimming above leaves the entry empty too, and the two would
    // compare as equal, so any key would open the lock without this test.
    if (!targetCode.empty() && codeMatches()) {
        game->setState(settingsStateId, 1);
        game->saveState(true);
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->codeUnlock, false);
        }
        gameCompleted = true;
        gameFinishTime = 0;
    }
}

void MiniGameElock::update() {
    // The slot was set by something other than typing here. The lock then counts down and closes
    // as if solved, but without playing the unlock sound.
    if (!gameCompleted && game->getState(settingsStateId) == 1) {
        gameCompleted = true;
        gameFinishTime = 0;
    }
    const core::misc::GameAction* action = game->gameAction;
    if (selectedButton >= 0 && (action == nullptr || !action->touchDown)) {
        // The finger went up without the lock hearing of it (the release went to a button).
        releaseKey(false);
    }
    for (int k = 0; k < KEYS_COUNT; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Each frame covers half of the remaining way, so a gap of 0.2 shrinks to 0.1 and then
        // 0.05, both when a key goes down and when it comes up.
        buttonsScale[i] += (buttonsScaleTarget[i] - buttonsScale[i]) * 0.5f;
    }
    if (gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            // Closing is the last step of update, so no member is used after it.
            game->closeMiniGame();
        }
    }
}

// Frame 1 is the locked light and frame 0 the open one. From the count of 1 on, the light shows
// open for 1, locked for 2-3, open for 4-5, locked for 6-7, open for 8-9, locked for 10 and open
// from 11.
int MiniGameElock::lightsFrame() const {
    if (gameFinishTime <= 0) {
        return 1;
    }
    // A short flicker, then open.
    switch (gameFinishTime) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 10:
        return 1;
    default:
        return 0;
    }
}

void MiniGameElock::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = halfWidth();
    if (background) {
        background->draw(canvas, static_cast<float>(cx - 207), 140.0f, 0);
    }
    if (lightsEnabled) {
        if (lightsBgSprite) {
            lightsBgSprite->draw(canvas, static_cast<float>(cx - 60), 100.0f, 0);
        }
        if (lightsSprite) {
            lightsSprite->draw(canvas, static_cast<float>(cx - 32), 120.0f, lightsFrame());
        }
    }
    for (int k = 0; k < KEYS_COUNT; ++k) {
        const int c = k % FIELD_SIZE;
        const int r = k / FIELD_SIZE;
        // The point handed over lies 47 units in and down from the corner of the key's touch
        // square: cx - 93 against cx - 140, and 253 against 206. Changing the layout means
        // changing keyAt and isOnBoard as well.
        drawKey(canvas, k, static_cast<float>(cx - 93 + KEY_STEP * c), static_cast<float>(253 + KEY_STEP * r),
                buttonsScale[static_cast<std::size_t>(k)]);
    }
}

bool MiniGameElock::codeMatches() const {
    return enteredCode == targetCode;
}

void MiniGameElock::drawKey(core::graphics::GameCanvas& canvas, int key, float x, float y, float scale) {
    if (buttonsSprite) {
        buttonsSprite->draw(canvas, x, y, buttonsColor, {scale, scale}, 0.0f, {0.5f, 0.5f});
    }
    const DrawFont* font = game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    if (font != nullptr) {
        // The digit shrinks with its key through 0.7 * scale, while its shift of 3 and 22 units
        // from the key's point stays the same.
        font->textOut(&canvas, x + 3.0f, y - 22.0f, std::to_string(key + 1), 0.0f, 0, DrawFont::ALIGN_CENTER,
                      0.7f * scale);
    }
}

// The constructor does not call this, and until it has run redraw shows only the digits, given a
// font. buttonFrames must cover the frame buttonsColor picks in drawKey, and the lights need two
// frames because lightsFrame returns 0 or 1. The sizes of the two backgrounds also widen the area
// isOnBoard accepts.
void MiniGameElock::cutSprites(const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, int buttonFrames) {
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elock_bg", 1, 1);
    buttonsSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elock_buttons", buttonFrames, 1);
    lightsSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elock_lights", 2, 1);
    lightsBgSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elock_light_bg", 1, 1);
}

} // namespace com::velk::quillmoor::scenes::game::common
