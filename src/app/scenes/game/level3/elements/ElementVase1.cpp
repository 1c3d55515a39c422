/*
 * Sets up the first vase with its sprites, code digit and tap circles; the shared vase class does
 * the rest.
 */
#include "app/scenes/game/level3/elements/ElementVase1.h"

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementVase1::ElementVase1(Level3* level, int elementKind, int elementX, int elementY)
    : SElementVase(level->game, elementKind, elementX, elementY, Level3Constants::VASE_CODE_ARR[0],
                   {level->levelResources->vase1_base.get(), {-50, 486}, level->levelResources->vase1_top.get(),
                    {-50, 431}, 455}) {
    // The circles lie 58 apart with a radius of 46, so together they cover the vase from 435 to
    // 585 without a gap.
    hitAreasList.add(HIT_VASE, {2, 481}, 46);
    hitAreasList.add(HIT_VASE, {4, 539}, 46);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
