/*
 * Configures a pet through ElementPet's constructor alone, giving it an animation loader, a number
 * table and a voice.
 */
#include "app/scenes/game/level2/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// level and its levelResources are read straight away, so both must be set beforehand.
ElementZuvu::ElementZuvu(Level2* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->zuvuAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{0, 490}, 66}, {{0, 395}, 63}, {{-5, 551}, 41}}, &managers::GameSounds::zuvuVoice, {-4, 577}}) {}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
