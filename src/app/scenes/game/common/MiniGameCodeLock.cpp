/*
 * Runs a three-disc number lock from touch to solved state. A press in hitTest picks a disc and
 * notes its digit, update turns that disc by the length of the drag in each frame, and letting go
 * ends in endDrag, which stores the digits and compares them with the answer. A match, or a solved
 * slot set from elsewhere, starts a frame count in update that closes the game. The digits are
 * shared with the array state, so turning a disc works on the stored array itself.
 */
#include "app/scenes/game/common/MiniGameCodeLock.h"

#include <algorithm>
#include <cmath>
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
using core::misc::IntArray;

namespace {

int halfWidth() {
    return GameManager::GAME_WIDTH / 2;
}

bool isDigit(int value) {
    return value >= 0 && value <= 9;
}

} // namespace

MiniGameCodeLock::Setup MiniGameCodeLock::setupGame() {
    return {{0, 1, 0}, 0, 0};
}

MiniGameCodeLock::MiniGameCodeLock(Game* owner, const Setup& setup)
    : SMiniGame(owner), settingsStateId(setup.settingsStateId), settingsArrStateId(setup.settingsArrStateId),
      targetCode(setup.targetCode) {
    // This only logs: a digit outside 0-9 can never equal a disc's value, so dragging cannot solve
    // such a lock, though its slot can still be set from elsewhere.
    if (!std::all_of(targetCode.begin(), targetCode.end(), isDigit)) {
        platform::Log::line("MiniGameCodeLock: the code of state slot " + std::to_string(settingsStateId) +
                            " has a disc value outside 0-9 and cannot be dialled");
    }
    selectedDisc = -1;
    gameCompleted = false;
    // A stored array of anything but three digits would put a disc on no digit: start from zeros.
    IntArray stored = game->getArrState(settingsArrStateId);
    if (stored && stored->size() == DISCS_COUNT && std::all_of(stored->begin(), stored->end(), isDigit)) {
        code = stored;
    } else {
        // A missing or empty array simply means nothing has been dialled yet, so only a filled one
        // of the wrong shape is logged.
        if (stored && !stored->empty()) {
            platform::Log::line("MiniGameCodeLock: array state " + std::to_string(settingsArrStateId) +
                                " does not hold three digits 0-9; the discs start at 0 0 0");
        }
        code = std::make_shared<std::vector<int>>(DISCS_COUNT, 0);
    }
    // Without the common atlas discSprite stays null, and redraw then leaves the rims out.
    if (game->resourcesManager != nullptr && game->resourcesManager->commonAtlas) {
        discSprite = std::make_unique<core::graphics::SimpleSprite>(game->resourcesManager->commonAtlas,
                                                                    "code_lock_disc", 1, 1);
    }
}

MiniGameCodeLock::~MiniGameCodeLock() = default;

float MiniGameCodeLock::getDiscOffset(int disc) const {
    return disc >= 0 && disc < DISCS_COUNT ? discOffset[static_cast<std::size_t>(disc)] : 0.0f;
}

int MiniGameCodeLock::discAt(int hitX, int hitY) const {
    const int cx = halfWidth();
    for (int i = 0; i < DISCS_COUNT; ++i) {
        // The three areas lie side by side without a gap: disc 0 covers cx - 150 to cx - 47, disc
        // 1 runs on to cx + 56 and disc 2 to cx + 159, all from 250 down to 430.
        if (Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                        static_cast<float>(cx - 150 + 103 * i), DISC_TOP, 103.0f, 180.0f)) {
            return i;
        }
    }
    return -1;
}

bool MiniGameCodeLock::hitTest(int hitX, int hitY, bool release, bool) {
    if (!release && !gameCompleted) {
        selectedDisc = discAt(hitX, hitY);
        if (selectedDisc >= 0) {
            // The digit at the press is the fixed base for the whole drag. update adds the total
            // distance to it in every frame, so no rounding error builds up.
            startDiscCode = (*code)[static_cast<std::size_t>(selectedDisc)];
        }
    } else {
        endDrag();
    }
    // The answer concerns the whole board, cx - 199 to cx + 212 and 178 to 498, and not the discs,
    // so a press between or beside them still counts as being on the lock.
    const int cx = halfWidth();
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(cx - 199), 178.0f, 411.0f, 320.0f);
}

// Both the release in hitTest and the fallback in update end a drag here. Whichever comes second
// finds selectedDisc at -1 and does nothing, so a drag is stored and checked once.
void MiniGameCodeLock::endDrag() {
    if (selectedDisc < 0) {
        return;
    }
    game->setArrState(settingsArrStateId, code);
    game->saveState(true);
    checkGameCompleted();
    selectedDisc = -1;
}

void MiniGameCodeLock::checkGameCompleted() {
    // Reading three digits from code needs no size check, because the constructor and update only
    // ever give it an array of three.
    if (!std::equal(targetCode.begin(), targetCode.end(), code->begin())) {
        return;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->complete, false);
    }
    game->setState(settingsStateId, 1);
    game->saveState(true);
    gameCompleted = true;
    gameFinishTime = 0;
}

void MiniGameCodeLock::update() {
    // This branch is for a slot set by something other than this lock's own check, which has
    // already raised gameCompleted by the time the slot is 1.
    if (!gameCompleted && game->getState(settingsStateId) == 1) {
        gameCompleted = true;
        // A new array is made instead of writing into the old one, which may be the stored state,
        // so the digits the player left there are not overwritten by the answer.
        code = std::make_shared<std::vector<int>>(targetCode.begin(), targetCode.end());
        gameFinishTime = 0;
        // A disc still held would turn away from the answer just shown.
        selectedDisc = -1;
    }
    if (gameCompleted) {
        ++gameFinishTime;
        // The count starts at 0 and goes up before the test, so 50 frames pass and the 51st
        // closes. The return keeps the rest of update from running after the close.
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    const core::misc::GameAction* action = game->gameAction;
    if (selectedDisc >= 0 && (action == nullptr || !action->touchDown)) {
        // The finger went up without the lock hearing of it (the release went to a button).
        endDrag();
    }
    // action cannot be null here: the test above ends the drag in that case, which sets
    // selectedDisc to -1.
    if (selectedDisc >= 0) {
        // The clamp keeps the distance within the range of an int, since converting a larger float
        // would be undefined.
        const float moved = std::clamp(action->currentPosition.y - action->startPosition.y, -1.0e6f, 1.0e6f);
        const int d = static_cast<int>(std::trunc(moved));
        // Rounds the distance to the nearest whole digit, halves going away from zero. With a step
        // of 80, 39 gives 0, 50 gives (50 + 40) / 80 = 1 and -50 gives -90 / 80 = -1.
        const int q = d > 0 ? (d + DIGIT_STEP / 2) / DIGIT_STEP : (d - DIGIT_STEP / 2) / DIGIT_STEP;
        const auto disc = static_cast<std::size_t>(selectedDisc);
        // What is left over shifts the digit from its resting place. A drag of 50 from digit 9
        // gives q = 1, so the digit wraps to 0, and mod(90, 80) - 40 = -30 draws it 30 units high,
        // rolling down into place as the drag goes on.
        discOffset[disc] = static_cast<float>(Common::mod(d + DIGIT_STEP / 2, DIGIT_STEP) - DIGIT_STEP / 2);
        (*code)[disc] = Common::mod(startDiscCode + q, 10);
    }
    for (int i = 0; i < DISCS_COUNT; ++i) {
        // A disc let go at -30 goes to -15, then -7.5, and so glides into place. The held disc is
        // left out because its offset follows the finger.
        if (i != selectedDisc) {
            discOffset[static_cast<std::size_t>(i)] *= 0.5f;
        }
    }
}

void MiniGameCodeLock::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = halfWidth();
    if (background) {
        background->draw(canvas, static_cast<float>(cx + backgroundX - 199), static_cast<float>(backgroundY + 178),
                         0);
    }
    if (backSprite) {
        backSprite->draw(canvas, static_cast<float>(cx - 157), 249.0f, 0);
    }
    const DrawFont* font = game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    for (int i = 0; i < DISCS_COUNT; ++i) {
        // Digits are 105 units apart but touch areas 103, so the columns drift slightly: the last
        // digit is at cx + 112, while its area is centred on cx + 107.5.
        const int digitX = cx - 98 + 105 * i;
        const float offset = discOffset[static_cast<std::size_t>(i)];
        // The disc's rim and arrows, round its digit and within its touch area, say it rolls up and down.
        if (discSprite) {
            discSprite->draw(canvas, static_cast<float>(digitX - discSprite->getWidth() / 2), DISC_TOP, 0);
        }
        if (numberBgSprite) {
            numberBgSprite->draw(canvas, static_cast<float>(digitX - numberBgSprite->getWidth() / 2), 300.0f + offset,
                                 0);
        }
        if (font != nullptr) {
            font->textOut(&canvas, static_cast<float>(digitX),
                          static_cast<float>(300 + numY + static_cast<int>(std::trunc(offset))),
                          std::to_string((*code)[static_cast<std::size_t>(i)]), 0.0f, 0, DrawFont::ALIGN_CENTER,
                          numScale);
        }
    }
    // Drawn last so that it covers the parts of the digits that roll beyond their windows.
    if (topSprite) {
        topSprite->draw(canvas, static_cast<float>(cx - 199), 178.0f, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
