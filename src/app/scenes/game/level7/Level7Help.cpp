/*
 * Ties the shared level help to the graveyard, giving it the inventory pictures and the
 * active-step slot at construction and passing position queries on to the level.
 */
#include "app/scenes/game/level7/Level7Help.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7 {

Level7Help::Level7Help(Level7* owner) : SLevelHelp(owner->game), level(owner) {
    // Read once, so resources the level receives later do not reach the help.
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(Level7Constants::STATE_ACTIVE_HELP);
    updateState();
}

core::misc::Vector2 Level7Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

} // namespace com::velk::quillmoor::scenes::game::level7
