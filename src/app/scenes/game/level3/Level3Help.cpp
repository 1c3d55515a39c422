#include "app/scenes/game/level3/Level3Help.h"

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"

namespace com::velk::quillmoor::scenes::game::level3 {

Level3Help::Level3Help(Level3* owner) : SLevelHelp(owner->game), level(owner) {
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(Level3Constants::STATE_ACTIVE_HELP);
    updateState();
}

core::misc::Vector2 Level3Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

} // namespace com::velk::quillmoor::scenes::game::level3
