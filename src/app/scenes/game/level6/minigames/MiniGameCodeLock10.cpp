/*
 * Adds no play of its own to the shared code lock: it hands the base a setup, then fills in the
 * help id and the background picture.
 */
#include "app/scenes/game/level6/minigames/MiniGameCodeLock10.h"

#include <memory>

#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;

// setupGame() runs before the base exists, so it must stay static and read no members.
MiniGameCodeLock10::MiniGameCodeLock10(Level6* level) : MiniGameCodeLock(level->game, setupGame()) {
    helpSettingsId = C::HELP_CODE_LOCK_10;
    background =
        std::make_unique<core::graphics::SimpleSprite>(level->levelResources->miniGamesAtlas, "big_lock10_bg", 1, 1);
}

MiniGameCodeLock10::Setup MiniGameCodeLock10::setupGame() {
    return {C::SHIP_CAP_CODE_ARR, C::STATE_LOCK_10, C::ARR_STATE_LOCK_10};
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
