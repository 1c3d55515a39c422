#include "app/scenes/game/level5/Level5Help.h"

#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"

namespace com::velk::quillmoor::scenes::game::level5 {

Level5Help::Level5Help(Level5* owner) : SLevelHelp(owner->game), level(owner) {
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(Level5Constants::STATE_ACTIVE_HELP);
    updateState();
}

core::misc::Vector2 Level5Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

} // namespace com::velk::quillmoor::scenes::game::level5
