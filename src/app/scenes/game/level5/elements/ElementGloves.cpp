/*
 * Hangs a pair of gloves on a hook and leaves the tap, the saved state and the inventory to
 * SElementPickUp, which gets the tap area and the ids through the constructor. What remains here
 * is the drawing, steered by the inherited taken flag.
 */
#include "app/scenes/game/level5/elements/ElementGloves.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;

ElementGloves::ElementGloves(Level5* level, int elementKind, int elementX, int elementY)
    : SElementPickUp(level, elementKind, elementX, elementY,
                     {{0, 219}, 61, C::STATE_GLOVES_TAKEN, C::INVENTORY_GLOVES, "HIT_GLOVES"}) {}

void ElementGloves::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // The hook is drawn first and without a test, so the gloves lie over it and it remains once
    // they are gone.
    ElementParts::draw(canvas, resources->gloves_hook, d - 18, dy + 95);
    if (!taken) {
        ElementParts::draw(canvas, resources->gloves, d - 73, dy + 82);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
