#include "app/scenes/game/level3/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementVarod::ElementVarod(Level3* level, int elementKind, int elementX, int elementY)
    : SElementPet(level->game, elementKind, elementX, elementY, level->levelResources->varodAnimationLoader.get(),
                  &managers::GameSounds::varodVoice, {1.0f, 573.0f}) {
    hitAreasList.add(HIT_CAT, {6, 458}, 88);
    hitAreasList.add(HIT_CAT, {8, 529}, 60);
    hitAreasList.add(HIT_CAT, {3, 330}, 71);
    hitAreasList.add(HIT_HAT, {-28, 260}, 37);
    hitAreasList.add(HIT_HAT, {23, 260}, 37);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
