/*
 * Moves a hovering ghost and turns a tap on it into an inventory item. The fly item supplies the
 * hover offset, update carries the hit circle along with it, and hitTest records the catch in the
 * saved state so that a caught ghost stays hidden after loading.
 */
#include "app/scenes/game/level7/elements/ElementSmallGhost.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

namespace {
constexpr float CIRCLE_Y = 147.0f;
constexpr int CIRCLE_RADIUS = 25;
constexpr int DRAW_Y = 148;
} // namespace

// The id is added to the first ghost's state and inventory ids, so it counts from zero and both
// groups of ids must be consecutive.
ElementSmallGhost::ElementSmallGhost(Level7* level, int elementKind, int elementX, int elementY, int id)
    : SElement(elementKind, elementX, elementY), game(level->game), itemGhost(level->levelResources->small_ghost.get()),
      ghostId(id), taken(level->game->getState(C::STATE_GHOST_1_TAKEN + id) == 1) {
    hitAreasList.add(HIT_GHOST, {0.0f, CIRCLE_Y}, CIRCLE_RADIUS);
    itemGhost.speedK = HOVER_SPEED_K;
}

bool ElementSmallGhost::hitTest(int hitX, int hitY) {
    // The hit circle stays in the list after the catch, so the taken flag is what prevents a
    // second one.
    if (taken || hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y).empty()) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    taken = true;
    game->setState(C::STATE_GHOST_1_TAKEN + ghostId, 1);
    game->inventory->addItem(C::INVENTORY_GHOST_1 + ghostId);
    game->saveState(true);
    return true;
}

void ElementSmallGhost::update() {
    itemGhost.update();
    // This must follow the fly's own update to use the new offset: with a yOffset of -6 the
    // circle's centre moves to 141.
    hitAreasList.replace(HIT_GHOST, {itemGhost.xOffset, itemGhost.yOffset + CIRCLE_Y}, CIRCLE_RADIUS, 0);
}

void ElementSmallGhost::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN || taken) {
        return;
    }
    itemGhost.draw(canvas, game->getDrawX(x), y + DRAW_Y);
}

core::misc::Vector2 ElementSmallGhost::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_GHOST", HIT_GHOST}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
