/*
 * Keeps which grave the hand rises from next, where the graves stand, and whether the hand has
 * been taken, which is read from the stored state at construction.
 */
#include "app/scenes/game/level7/minigames/ModelRip.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

ModelRip::ModelRip(Game* owner) : game(owner), handTaken(owner->getState(C::STATE_HAND_TAKEN) == 1) {
    calcNextRip();
}

void ModelRip::setRipPosition(int x, int y, int ripId) {
    if (ripId < 0 || ripId >= RIPS_COUNT) {
        return;
    }
    ripPositions[static_cast<std::size_t>(ripId)] = {static_cast<float>(x), static_cast<float>(y)};
}

// A draw of 0.7 gives 2.8, cut to grave 2. The draw must stay below 1, or the id would fall
// outside ripPositions.
void ModelRip::calcNextRip() {
    currentRipId = static_cast<int>(core::misc::Math::random() * static_cast<float>(RIPS_COUNT));
}

void ModelRip::takeHand() {
    handTaken = true;
    game->inventory->addItem(C::INVENTORY_HAND);
    game->setState(C::STATE_HAND_TAKEN, 1);
    game->saveState(true);
}

void ModelRip::setGameComplete() {
    takeHand();
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
