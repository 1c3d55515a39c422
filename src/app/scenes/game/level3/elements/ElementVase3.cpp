/*
 * Sets up the third vase from entry 2 of the code array, with a lid placed 34 further left than
 * its base.
 */
#include "app/scenes/game/level3/elements/ElementVase3.h"

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementVase3::ElementVase3(Level3* level, int elementKind, int elementX, int elementY)
    : SElementVase(level->game, elementKind, elementX, elementY, Level3Constants::VASE_CODE_ARR[2],
                   {level->levelResources->vase3_base.get(), {-50, 487}, level->levelResources->vase3_top.get(),
                    {-84, 406}, 453}) {
    // The centres are 62 apart, less than twice the radius of 46, so no gap is left between 421
    // and 575.
    hitAreasList.add(HIT_VASE, {-6, 467}, 46);
    hitAreasList.add(HIT_VASE, {-6, 529}, 46);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
