/*
 * Gives the shared keypad its code, state constant and help id, then has it cut its sprites from
 * the level's mini-game atlas.
 */
#include "app/scenes/game/level7/minigames/MiniGameElock12.h"

#include <string>

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

MiniGameElock12::MiniGameElock12(Level7* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level7Constants::HELP_ELOCK_12;
    cutSprites(level->levelResources->miniGamesAtlas);
}

// Needs no object, since its result is what the base is constructed from.
MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {std::string(Level7Constants::PAPER_CODE), Level7Constants::STATE_LOCK_12, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
