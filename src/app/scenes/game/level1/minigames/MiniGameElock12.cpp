#include "app/scenes/game/level1/minigames/MiniGameElock12.h"

#include <memory>

#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;

MiniGameElock12::MiniGameElock12(Level1* level) : MiniGameElock(level->game, setupGame()) {
    helpSettingsId = Level1Constants::HELP_ELOCK_12;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_elock_bg", 1, 1);
    buttonsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_buttons", 1, 1);
    lightsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_lights", 2, 1);
    lightsBgSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_light_bg", 1, 1);
}

MiniGameElock12::Setup MiniGameElock12::setupGame() {
    return {Level1Constants::MIRROR_CODE, Level1Constants::STATE_ELOCK_12, 0};
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
