/*
 * Tracks the pig's four gifts and derives her next wish from them. The place and give methods only
 * record a gift through the shared give; requiredItem stays as it was until resetRequiredItem
 * runs. The constructor uses the same wishFor rule to check the stored wish.
 */
#include "app/scenes/game/level5/minigames/ModelPig.h"

#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

ModelPig::ModelPig(Game* owner) : game(owner) {
    tshirtPlaced = game->getState(C::STATE_PIG_TSHIRT_PLACED) == 1;
    hatPlaced = game->getState(C::STATE_PIG_HAT_PLACED) == 1;
    bagPlaced = game->getState(C::STATE_PIG_BAG_PLACED) == 1;
    meatGiven = game->getState(C::STATE_PIG_MEAT_GIVEN) == 1;
    const int stored = game->getState(C::STATE_PIG_REQUIRED_ITEM);
    // A pig not asked yet stays that way, even if gifts are already recorded.
    if (stored == NOT_ASKED) {
        return;
    }
    // Once asked, the wish always follows from what she has; a stored one that does not is mended.
    requiredItem = wishFor(tshirtPlaced, hatPlaced, bagPlaced, meatGiven);
    // If the hat is stored as wished for but already placed, along with the t-shirt, the wish
    // becomes the bag.
    if (requiredItem != stored) {
        platform::Log::line("Level 5: the pig's stored wish " + std::to_string(stored) + " does not fit, she asks for " +
                            std::to_string(requiredItem));
        game->setState(C::STATE_PIG_REQUIRED_ITEM, requiredItem);
        game->saveState(false);
    }
}

// The first thing lacking in this fixed order wins: with t-shirt and bag but no hat, she wants the
// hat. Changing the order changes how stored wishes are mended at load.
int ModelPig::wishFor(bool tshirt, bool hat, bool bag, bool meat) {
    if (!tshirt) {
        return C::INVENTORY_TSHIRT1_PRINTED;
    }
    if (!hat) {
        return C::INVENTORY_HAT;
    }
    if (!bag) {
        return C::INVENTORY_BAG;
    }
    if (!meat) {
        return C::INVENTORY_MEAT;
    }
    return NOTHING;
}

// The flag is a reference to the member that mirrors the slot; pass the two as a matching pair, or
// memory and store drift apart.
void ModelPig::give(bool& flag, int slot) {
    flag = true;
    game->setState(slot, 1);
    game->saveState(true);
}

void ModelPig::placeTshirt() {
    give(tshirtPlaced, C::STATE_PIG_TSHIRT_PLACED);
}

void ModelPig::placeHat() {
    give(hatPlaced, C::STATE_PIG_HAT_PLACED);
}

void ModelPig::placeBag() {
    give(bagPlaced, C::STATE_PIG_BAG_PLACED);
}

void ModelPig::giveMeat() {
    give(meatGiven, C::STATE_PIG_MEAT_GIVEN);
}

// Call it after a gift to move the wish on. It is also what takes a pig from NOT_ASKED to her
// first wish.
void ModelPig::resetRequiredItem() {
    const int wish = wishFor(tshirtPlaced, hatPlaced, bagPlaced, meatGiven);
    if (wish != requiredItem) {
        requiredItem = wish;
        game->setState(C::STATE_PIG_REQUIRED_ITEM, requiredItem);
        game->saveState(true);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
