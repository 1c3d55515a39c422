/*
 * Builds a pet from the level's zuvu animation loader, its voice and a set of fixed coordinates;
 * tapping, speaking and drawing are left to ElementPet, and the loader is read from resources
 * already created.
 */
#include "app/scenes/game/level7/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

ElementZuvu::ElementZuvu(Level7* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->zuvuAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{0, 476}, 66}, {{0, 381}, 63}, {{-5, 537}, 41}}, &managers::GameSounds::zuvuVoice, {-4, 563}}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
