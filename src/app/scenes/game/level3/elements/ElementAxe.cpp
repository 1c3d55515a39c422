/*
 * Draws an axe on the main layer and lets the player pick it up once. The constructor restores the
 * taken flag from the saved game state; a hit in hitTest sets that flag and hands the item and its
 * state id to ElementParts::takeItem. From then on the same flag stops both the drawing and the
 * hits.
 */
#include "app/scenes/game/level3/elements/ElementAxe.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using C = Level3Constants;

ElementAxe::ElementAxe(Level3* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_AXE, {-1, 549}, 45);
    axeTaken = game->getState(C::STATE_AXE_TAKEN) == 1;
}

bool ElementAxe::hitTest(int hitX, int hitY) {
    // The taken test comes first, so after the pick-up the hit areas are not searched and a tap on
    // the empty spot is reported as not handled.
    if (axeTaken || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_AXE)) {
        return false;
    }
    axeTaken = true;
    ElementParts::takeItem(*game, C::INVENTORY_AXE, C::STATE_AXE_TAKEN);
    return true;
}

void ElementAxe::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId == common::ILevel::LAYER_MAIN && !axeTaken) {
        ElementParts::draw(canvas, resources->axe_item, static_cast<float>(game->getDrawX(x)) - 50.0f,
                           static_cast<float>(y) + 510.0f);
    }
}

core::misc::Vector2 ElementAxe::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    ElementParts::addMiddle(point, hitAreasList, id == "HIT_AXE" ? HIT_AXE : -1);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
