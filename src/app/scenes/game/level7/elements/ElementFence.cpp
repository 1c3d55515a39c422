/*
 * Draws a fence and lets its skull be picked up once. The constructor reads the saved state into
 * skullTaken, hitTest sets that flag along with the inventory item and the saved slot, and redraw
 * leaves the skull out once the flag is set. Hit testing and drawing both go through getDrawX, so
 * the circle stays with the picture.
 */
#include "app/scenes/game/level7/elements/ElementFence.h"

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

ElementFence::ElementFence(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      skullTaken(level->game->getState(C::STATE_SKULL_TAKEN) == 1) {
    hitAreasList.add(HIT_SKULL, {48.0f, 427.0f}, 34);
}

bool ElementFence::hitTest(int hitX, int hitY) {
    // Testing the flag first means a second tap cannot add a second skull; it is reported as not
    // handled.
    if (skullTaken || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_SKULL)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    skullTaken = true;
    game->inventory->addItem(C::INVENTORY_SKULL);
    // The slot is written before saveState so that the save can include it; the constructor takes
    // a 1 here as already picked.
    game->setState(C::STATE_SKULL_TAKEN, 1);
    game->saveState(true);
    return true;
}

void ElementFence::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    ElementParts::draw(canvas, resources->fence_base, drawX - 116.0f, top + 445.0f);
    if (!skullTaken) {
        ElementParts::draw(canvas, resources->fence_skull, drawX + 24.0f, top + 398.0f);
    }
}

core::misc::Vector2 ElementFence::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_SKULL", HIT_SKULL}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
