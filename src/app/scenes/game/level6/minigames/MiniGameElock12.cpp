/*
 * Gives the shared keypad its code, state key and key look, then cuts the key pictures from the
 * level's atlas.
 */
#include "app/scenes/game/level6/minigames/MiniGameElock12.h"

#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

// setupGame runs before the base is built, so it is static and uses constants only.
MiniGameElock12::MiniGameElock12(Level6* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = C::HELP_ELOCK_12;
    cutSprites(level->levelResources->miniGamesAtlas, BUTTON_FRAMES);
}

MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {C::BOTTLE_CODE, C::STATE_LOCK_12, DIGIT_KEYS_FRAME};
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
