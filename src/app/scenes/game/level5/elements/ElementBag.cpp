/*
 * Puts a paper bag on the floor that goes into the inventory when tapped. The base class handles
 * the tap from the values passed to it; this class adds only the picture.
 */
#include "app/scenes/game/level5/elements/ElementBag.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;

ElementBag::ElementBag(Level5* level, int elementKind, int elementX, int elementY)
    : SElementPickUp(level, elementKind, elementX, elementY,
                     {{-1, 507}, 64, C::STATE_BAG_TAKEN, C::INVENTORY_PAPER_BAG, "HIT_BAG"}) {}

void ElementBag::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    // Once taken is set the bag is no longer drawn. Only x goes through getDrawX, as the level
    // scrolls sideways.
    if (layerId == common::ILevel::LAYER_MAIN && !taken) {
        common::ElementParts::draw(canvas, resources->bag, static_cast<float>(game->getDrawX(x) - 73),
                                             static_cast<float>(y + 411));
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
