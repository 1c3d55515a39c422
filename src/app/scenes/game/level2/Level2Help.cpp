#include "app/scenes/game/level2/Level2Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Elements.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using C = Level2Constants;

Level2Help::Level2Help(Level2* owner) : SLevelHelp(owner->game), level(owner) {
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);
    updateState();
}

void Level2Help::processUnlockPuzzle(int settingsId) {
    minigames::ModelCompleted* won = nullptr;
    if (settingsId == C::HELP_ELEPHANT) {
        won = level->modelElephant.get();
    } else if (settingsId == C::HELP_BALANCE) {
        won = level->modelBalance.get();
    } else if (settingsId == C::HELP_BALL) {
        won = level->modelBall.get();
    } else if (settingsId == C::HELP_BOX1) {
        won = level->modelBox1.get();
    } else if (settingsId == C::HELP_BOX2) {
        won = level->modelBox2.get();
    }
    const bool known = settingsId == C::HELP_ELOCK_12 || (settingsId == C::HELP_TICKET && level->modelTicket) ||
                       won != nullptr;
    if (!known) {
        // Nothing is solved for a counter the circus does not know, so nothing is announced either.
        return;
    }
    gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
    if (settingsId == C::HELP_ELOCK_12) {
        game->setState(C::STATE_ELOCK_12, 1);
        game->saveState(true);
    } else if (settingsId == C::HELP_TICKET) {
        level->modelTicket->setGameSkipped();
    } else {
        won->setGameComplete();
    }
}

core::misc::Vector2 Level2Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->elementsList ? level->elementsList->getElementPosition(elementId, positionId)
                               : core::misc::Vector2{0.0f, 0.0f};
}

} // namespace com::velk::quillmoor::scenes::game::level2
