/*
 * Sets up the shared keypad game for one lock, giving it the code, the state id and the help id
 * from Level2Constants, and the level's mini-game atlas.
 */
#include "app/scenes/game/level2/minigames/MiniGameElock12.h"

#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// setupGame is static, so it can run before the base class is built.
MiniGameElock12::MiniGameElock12(Level2* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level2Constants::HELP_ELOCK_12;
    cutSprites(level->levelResources->miniGamesAtlas);
}

MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {Level2Constants::TREE_CODE, Level2Constants::STATE_ELOCK_12, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
