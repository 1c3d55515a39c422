/*
 * Hands the shared keypad game the code, state slot, help id and sprites of one lock; setupGame is
 * static because its result feeds the base constructor, before this object is built.
 */
#include "app/scenes/game/level1/minigames/MiniGameElock12.h"

#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

MiniGameElock12::MiniGameElock12(Level1* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level1Constants::HELP_ELOCK_12;
    cutSprites(level->levelResources->miniGamesAtlas);
}

MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {Level1Constants::MIRROR_CODE, Level1Constants::STATE_ELOCK_12, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
