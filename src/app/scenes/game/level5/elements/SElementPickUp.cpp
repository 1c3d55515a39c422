/*
 * Turns one tap on an item into an inventory entry and remembers it in the game state. The
 * constructor reads the item's slot back, so a taken item stays gone. Both ways of picking up,
 * hitTest and the static takeDropDown, end in take(), which keeps sound, inventory, flag and slot
 * in step.
 */
#include "app/scenes/game/level5/elements/SElementPickUp.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using common::ElementParts;

SElementPickUp::SElementPickUp(Level5* level, int elementKind, int elementX, int elementY, Settings pickUp)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      settings(std::move(pickUp)) {
    hitAreasList.add(HIT_ITEM, settings.centre, settings.radius);
    // Any stored value other than 1 leaves the item there to be taken.
    taken = game->getState(settings.takenSlot) == 1;
}

bool SElementPickUp::takeDropDown(Game& game, common::ItemDropDown& item, int hitX, int hitY, int drawX, int drawY,
                                  bool& taken, int inventoryId, int takenSlot) {
    if (!item.hitTest(hitX, hitY, drawX, drawY)) {
        return false;
    }
    item.setActive(false);
    take(game, taken, inventoryId, takenSlot);
    return true;
}

void SElementPickUp::take(Game& game, bool& taken, int inventoryId, int takenSlot) {
    ElementParts::playSound(game, &managers::GameSounds::itemPick);
    taken = true;
    game.inventory->addItem(inventoryId);
    // The slot is set before the save, so the saved state already knows that the item is gone.
    game.setState(takenSlot, 1);
    game.saveState(true);
}

bool SElementPickUp::hitTest(int hitX, int hitY) {
    if (taken || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_ITEM)) {
        return false;
    }
    take(*game, taken, settings.inventoryId, settings.takenSlot);
    return true;
}

core::misc::Vector2 SElementPickUp::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // An id other than the configured one yields the element's own origin, not an error.
    if (id == settings.positionId) {
        ElementParts::addMiddle(point, hitAreasList, HIT_ITEM);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
