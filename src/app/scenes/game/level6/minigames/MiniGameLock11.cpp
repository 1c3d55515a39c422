/*
 * Runs the shared keypad with the ship window's light cycle as its code. windowCycle turns the
 * digits into the target text, codeMatches replaces the plain comparison, and drawKey swaps
 * between two blank looks.
 */
#include "app/scenes/game/level6/minigames/MiniGameLock11.h"

#include <string>

#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/MiniGameElock12.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

namespace {
std::string windowCycle() {
    std::string digits;
    for (int d : C::SHIP_WINDOW_CODE_ARR) {
        // Makes one character per entry, so each must be 0 to 9.
        digits += static_cast<char>('0' + d);
    }
    return digits;
}
} // namespace

MiniGameLock11::MiniGameLock11(Level6* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = C::HELP_LOCK_11;
    cutSprites(level->levelResources->miniGamesAtlas, MiniGameElock12::BUTTON_FRAMES);
}

MiniGameLock11::Setup MiniGameLock11::setupGame() {
    // The cycle as written; its length is how many typed keys count.
    return {windowCycle(), C::STATE_LOCK_11, KEY_UP_FRAME};
}

bool MiniGameLock11::codeMatches() const {
    // Equal lengths are required because the search below would also accept a shorter run, even an
    // empty one.
    if (enteredCode.size() != targetCode.size()) {
        return false;
    }
    // A rotation of the cycle is a part of the cycle written twice.
    return (targetCode + targetCode).find(enteredCode) != std::string::npos;
}

void MiniGameLock11::drawKey(core::graphics::GameCanvas& canvas, int, float x, float y, float scale) {
    // Any scale other than exactly 1 counts as pressed; the key number is ignored because the keys
    // look alike.
    if (buttonsSprite) {
        buttonsSprite->draw(canvas, x, y, scale == 1.0f ? KEY_UP_FRAME : KEY_DOWN_FRAME, {scale, scale}, 0.0f,
                            {0.5f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
