/*
 * Supplies Varod's animation, voice and tap circles to the shared hat-wearing pet.
 */
#include "app/scenes/game/level3/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Three circles cover the body and two the hat. The upper body circle reaches up to 259 and the
// hat down to 297, so they overlap.
ElementVarod::ElementVarod(Level3* level, int elementKind, int elementX, int elementY)
    : SElementPet(level->game, level->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                  {{{{6, 458}, 88}, {{8, 529}, 60}, {{3, 330}, 71}}, &managers::GameSounds::varodVoice, {1.0f, 573.0f}},
                  {{{-28, 260}, 37}, {{23, 260}, 37}}) {}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
