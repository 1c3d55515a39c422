/*
 * Opens lock 12's keypad by passing the base keypad class its code and state constants.
 */
#include "app/scenes/game/level4/minigames/MiniGameElock12.h"

#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// setupGame runs before the base exists, so it must stay static and use no members.
MiniGameElock12::MiniGameElock12(Level4* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level4Constants::HELP_ELOCK_12;
    cutSprites(level->levelResources->miniGamesAtlas);
}

MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {Level4Constants::STONE_CODE, Level4Constants::STATE_ELOCK_12, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
