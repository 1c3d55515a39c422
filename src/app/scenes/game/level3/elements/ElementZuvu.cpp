/*
 * Supplies Zuvu's animation, voice and tap circles to the shared hat-wearing pet.
 */
#include "app/scenes/game/level3/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The hat circles reach down to 380 and the middle body circle up to 332, so the two overlap and
// the hat answers there.
ElementZuvu::ElementZuvu(Level3* level, int elementKind, int elementX, int elementY)
    : SElementPet(level->game, level->levelResources->zuvuAnimationLoader.get(), elementKind, elementX, elementY,
                  {{{{0, 490}, 66}, {{0, 395}, 63}, {{-5, 551}, 41}}, &managers::GameSounds::zuvuVoice, {-4.0f, 577.0f}},
                  {{{-29, 347}, 33}, {{22, 347}, 33}}) {}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
