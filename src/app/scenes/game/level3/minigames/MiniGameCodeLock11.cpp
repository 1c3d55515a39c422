/*
 * Binds the shared code lock to level 3: the base class gets the code, the two state keys and the
 * level's game, and what is added here is the help id and the picture.
 */
#include "app/scenes/game/level3/minigames/MiniGameCodeLock11.h"

#include <memory>

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

// setupGame() must stay static, since it runs before the base class exists.
MiniGameCodeLock11::MiniGameCodeLock11(Level3* level) : MiniGameCodeLock(level->game, setupGame()) {
    helpSettingsId = C::HELP_CODE_LOCK_11;
    background =
        std::make_unique<core::graphics::SimpleSprite>(level->levelResources->miniGamesAtlas, "big_code_lock", 1, 1);
}

MiniGameCodeLock11::Setup MiniGameCodeLock11::setupGame() {
    return {C::VASE_CODE_ARR, C::STATE_LOCK_11, C::ARR_STATE_LOCK_11};
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
