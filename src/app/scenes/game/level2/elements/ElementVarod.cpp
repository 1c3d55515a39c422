/*
 * Sets up one pet by handing its animation loader, number table and voice to ElementPet; no
 * behaviour is added here.
 */
#include "app/scenes/game/level2/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The loader goes over as a raw pointer; levelResources still owns it.
ElementVarod::ElementVarod(Level2* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{6, 458}, 88}, {{8, 529}, 60}, {{3, 330}, 71}}, &managers::GameSounds::varodVoice, {1, 573}}) {}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
