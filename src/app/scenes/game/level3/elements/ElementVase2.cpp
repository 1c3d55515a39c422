/*
 * Sets up the second vase, which takes entry 1 of the code array because the entries count from 0.
 */
#include "app/scenes/game/level3/elements/ElementVase2.h"

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementVase2::ElementVase2(Level3* level, int elementKind, int elementX, int elementY)
    : SElementVase(level->game, elementKind, elementX, elementY, Level3Constants::VASE_CODE_ARR[1],
                   {level->levelResources->vase2_base.get(), {-50, 499}, level->levelResources->vase2_top.get(),
                    {-52, 433}, 465}) {
    // Both circles carry the same id, so a tap on either counts as the vase; they overlap and
    // reach from 434 to 582.
    hitAreasList.add(HIT_VASE, {4, 480}, 46);
    hitAreasList.add(HIT_VASE, {0, 536}, 46);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
