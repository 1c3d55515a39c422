#include "app/scenes/game/level3/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementZuvu::ElementZuvu(Level3* level, int elementKind, int elementX, int elementY)
    : SElementPet(level->game, elementKind, elementX, elementY, level->levelResources->zuvuAnimationLoader.get(),
                  &managers::GameSounds::zuvuVoice, {-4.0f, 577.0f}) {
    hitAreasList.add(HIT_CAT, {0, 490}, 66);
    hitAreasList.add(HIT_CAT, {0, 395}, 63);
    hitAreasList.add(HIT_CAT, {-5, 551}, 41);
    hitAreasList.add(HIT_HAT, {-29, 347}, 33);
    hitAreasList.add(HIT_HAT, {22, 347}, 33);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
