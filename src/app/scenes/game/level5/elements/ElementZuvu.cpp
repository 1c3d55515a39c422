/*
 * Hands the level's game, Zuvu's animation loader, her voice and her fixed numbers to the pet base
 * class, which does everything else; the level's resources must exist before she is built.
 */
#include "app/scenes/game/level5/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

ElementZuvu::ElementZuvu(Level5* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->zuvuAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{0, 476}, 66}, {{0, 381}, 63}, {{-5, 537}, 41}}, &managers::GameSounds::zuvuVoice, {-4, 563}}) {}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
