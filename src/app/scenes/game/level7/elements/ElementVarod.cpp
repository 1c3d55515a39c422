/*
 * All behaviour comes from ElementPet; the constructor only hands it the level's game, its varod
 * animation loader, a voice and fixed coordinates, so the level's resources must exist before this
 * element is built.
 */
#include "app/scenes/game/level7/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

ElementVarod::ElementVarod(Level7* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{8, 514}, 60}, {{6, 443}, 88}, {{3, 315}, 71}}, &managers::GameSounds::varodVoice, {1, 558}}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
