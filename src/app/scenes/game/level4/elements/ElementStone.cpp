/*
 * Lets the player pick up a stone with one tap. The stored state decides at construction whether
 * the stone is still there, and stoneTaken then controls both drawing and tapping.
 */
#include "app/scenes/game/level4/elements/ElementStone.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using C = Level4Constants;

// A stored state of 1 means it was picked up earlier, so it neither appears nor reacts.
ElementStone::ElementStone(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      stoneTaken(game->getState(C::STATE_STONE_TAKEN) == 1) {
    hitAreasList.add(HIT_STONE, {-3, 555}, 39);
}

// The flag is set before takeItem, which gets the inventory item and the state slot to record; a
// second tap then falls through to a false result.
bool ElementStone::hitTest(int hitX, int hitY) {
    if (stoneTaken || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_STONE)) {
        return false;
    }
    stoneTaken = true;
    ElementParts::takeItem(*game, C::INVENTORY_STONE, C::STATE_STONE_TAKEN);
    return true;
}

void ElementStone::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId == game::common::ILevel::LAYER_MAIN && !stoneTaken) {
        // The sprite's offset belongs with the hit circle, whose middle lies 46 right of and 38
        // below this point; move both together.
        ElementParts::draw(canvas, resources->stone, static_cast<float>(game->getDrawX(x)) - 49,
                           static_cast<float>(y) + 517);
    }
}

// Still answers after the stone is taken, since stoneTaken is not checked.
core::misc::Vector2 ElementStone::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_STONE") {
        ElementParts::addMiddle(point, hitAreasList, HIT_STONE);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
