/*
 * Keeps the claw game's catch count and completed flag in step, both in memory and in the game's
 * stored slots. The constructor reconciles the two stored values, and catchItem and
 * setGameComplete then change and save them.
 */
#include "app/scenes/game/level5/minigames/ModelCatcher.h"

#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

ModelCatcher::ModelCatcher(Game* owner) : game(owner) {
    const int storedCount = game->getState(C::STATE_CATCHER_COUNT);
    const bool storedComplete = game->getState(C::STATE_CATCHER_COMPLETED) == 1;
    // Either sign of completion is enough: a set flag with a count of 5 is read as 8 caught, and
    // so is a count of 9 without the flag. A negative count becomes 0. Only the members are mended
    // here, the slots are not rewritten.
    gameCompleted = storedComplete || storedCount >= MAX_ITEMS;
    catchedItemsCount = gameCompleted ? MAX_ITEMS : (storedCount < 0 ? 0 : storedCount);
    if (storedCount != catchedItemsCount || (storedComplete != gameCompleted)) {
        platform::Log::line("Level 5: the stored claw game (" + std::to_string(storedCount) + " caught) was " +
                            "broken, it goes on from " + std::to_string(catchedItemsCount));
    }
}

void ModelCatcher::catchItem() {
    if (gameCompleted) {
        return;
    }
    catchedItemsCount += 1;
    game->setState(C::STATE_CATCHER_COUNT, catchedItemsCount);
    // The eighth catch sets the flag before the save, so count and flag are stored together.
    if (catchedItemsCount >= MAX_ITEMS) {
        gameCompleted = true;
        game->setState(C::STATE_CATCHER_COMPLETED, 1);
    }
    game->saveState(true);
}

void ModelCatcher::setGameComplete() {
    gameCompleted = true;
    catchedItemsCount = MAX_ITEMS;
    game->setState(C::STATE_CATCHER_COUNT, MAX_ITEMS);
    game->setState(C::STATE_CATCHER_COMPLETED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
