/*
 * Supplies the shared keypad game with the fridge's code, the state it unlocks and its pictures;
 * the base class holds the behaviour.
 */
#include "app/scenes/game/level5/minigames/MiniGameFridgeLock.h"

#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using core::graphics::SimpleSprite;

// setupGame() runs while the base is still being built, so it must stay static and read no member.
// The sprites are inherited fields, which a derived initialiser list cannot name, so the body
// fills them.
MiniGameFridgeLock::MiniGameFridgeLock(Level5* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level5Constants::HELP_FRIDGE_LOCK;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_elock_bg", 1, 1);
    buttonsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_buttons", 1, 1);
    lightsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_lights", 2, 1);
    lightsBgSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_light_bg", 1, 1);
}

MiniGameFridgeLock::Setup MiniGameFridgeLock::setupGame() {
    return {Level5Constants::FRIDGE_LOCK_CODE, Level5Constants::STATE_FRIDGE_UNLOCKED, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
