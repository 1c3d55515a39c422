/*
 * Draws, stores and hands out the coin for the claw machine. The constructor keeps a usable stored
 * place and otherwise draws a new one through resetCoin. isCoinVisible combines the place, the
 * taken flag and the claw game's own completion, so the ModelCatcher must outlive this object.
 */
#include "app/scenes/game/level5/minigames/ModelCoin.h"

#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

ModelCoin::ModelCoin(Game* owner, ModelCatcher* catcher) : game(owner), modelCatcher(catcher) {
    coinTaken = game->getState(C::STATE_COIN_TAKEN) == 1;
    coinPlaceIndex = game->getState(C::STATE_COIN_PLACE_INDEX);
    // The place of a taken coin no longer matters, so it is left unchecked.
    if (coinTaken) {
        return;
    }
    if (coinPlaceIndex < 0 || coinPlaceIndex > PLACES) {
        // A coin at no place would leave the claw machine, and with it the cart, for ever short.
        platform::Log::line("Level 5: the stored coin place " + std::to_string(coinPlaceIndex) +
                            " is none of the three, the coin is hidden again");
        // Index 0 below means that no place has been drawn yet, so it leads to the same draw
        // without a log line.
        resetCoin();
    } else if (coinPlaceIndex == 0) {
        resetCoin();
    }
}

int ModelCoin::placeFor(float random) {
    // A random value of 0.5 gives 1.5, cut to 1, plus 1: place 2. The clamp matters at the edges:
    // 1.0 would otherwise give place 4.
    const int place = static_cast<int>(random * PLACES) + 1;
    return place < 1 ? 1 : (place > PLACES ? PLACES : place);
}

void ModelCoin::resetCoin() {
    coinTaken = false;
    coinPlaceIndex = placeFor(core::misc::Math::random());
    // A newly hidden coin cannot also lie in the machine, so that slot is cleared in the same
    // save.
    game->setState(C::STATE_CATCHER_COIN_PLACED, 0);
    game->setState(C::STATE_COIN_PLACE_INDEX, coinPlaceIndex);
    game->setState(C::STATE_COIN_TAKEN, 0);
    game->saveState(true);
}

void ModelCoin::takeCoin() {
    coinTaken = true;
    game->inventory->addItem(C::INVENTORY_COIN);
    game->setState(C::STATE_COIN_TAKEN, 1);
    game->saveState(true);
}

bool ModelCoin::isCoinVisible(int placeIndex) const {
    return placeIndex == coinPlaceIndex && !coinTaken && !modelCatcher->gameCompleted;
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
