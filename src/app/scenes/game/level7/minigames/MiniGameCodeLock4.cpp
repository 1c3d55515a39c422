/*
 * Configures the shared code lock with this lock's code and state constants, then adds its help id
 * and a background from the level's mini-game atlas.
 */
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"

#include <memory>

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

MiniGameCodeLock4::MiniGameCodeLock4(Level7* level) : MiniGameCodeLock(level->game, setupGame()) {
    helpSettingsId = C::HELP_CODE_LOCK_4;
    background =
        std::make_unique<core::graphics::SimpleSprite>(level->levelResources->miniGamesAtlas, "big_lock4_bg", 1, 1);
}

// Static because the constructor calls it for the base class argument, before the object's own
// members exist.
MiniGameCodeLock4::Setup MiniGameCodeLock4::setupGame() {
    return {C::RIP_CODE, C::STATE_LOCK_4, C::ARR_STATE_LOCK_4};
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
