/*
 * Builds a pet from Varod's own animation loader, voice and placement numbers; everything it does
 * afterwards comes from ElementPet.
 */
#include "app/scenes/game/level6/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The loader is passed as a plain pointer, so level->levelResources must already be set when this
// runs.
ElementVarod::ElementVarod(Level6* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{8, 484}, 60}, {{6, 413}, 88}, {{3, 285}, 71}},
                  &managers::GameSounds::varodVoice,
                  {1, 528},
                  {{{-28, 215}, 37}, {{23, 215}, 37}}}) {}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
