/*
 * Keeps the printed flag of the t-shirt machine and repairs its stored state at load. The
 * constructor first settles which t-shirt lies inside, asking recoveredTshirt when the index is
 * out of range, and then judges the print against that result. The index itself is not kept as a
 * member; it lives only in the game's slot.
 */
#include "app/scenes/game/level5/minigames/ModelPrinter.h"

#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

ModelPrinter::ModelPrinter(Game* owner) : game(owner) {
    const int stored = game->getState(C::STATE_PRINTER_TSHIRT_INDEX);
    int index = stored;
    if (index < TSHIRT_NONE || index > TSHIRT_2) {
        index = recoveredTshirt(*game);
        platform::Log::line("Level 5: the stored printer t-shirt " + std::to_string(stored) +
                            " is no t-shirt, read as " + std::to_string(index));
        game->setState(C::STATE_PRINTER_TSHIRT_INDEX, index);
        game->saveState(false);
    }
    gameCompleted = game->getState(C::STATE_PRINTER_COMPLETED) == 1;
    // Uses the mended index: a stored 7 for which no t-shirt can be recovered becomes TSHIRT_NONE,
    // and the print is then dropped as well.
    if (gameCompleted && index == TSHIRT_NONE) {
        // A print with nothing inside would print the next blank t-shirt laid in at once.
        platform::Log::line("Level 5: the stored printer had a print but no t-shirt, the print is dropped");
        gameCompleted = false;
        game->setState(C::STATE_PRINTER_COMPLETED, 0);
        game->saveState(false);
    }
}

// Reads the inventory without a null check, so the game must have one before a printer with a
// broken index is built.
int ModelPrinter::recoveredTshirt(const Game& game) {
    const common::Inventory& inventory = *game.inventory;
    bool broken = false;
    // Goes through checkedPlaces because the stored cart may be damaged too; whether it was makes
    // no difference here.
    const ModelCart::Places cart = ModelCart::checkedPlaces(game.getArrState(C::ARR_STATE_CART), broken);
    bool inCart = false;
    // The cart takes only the printed t-shirt 2, and the pig only the printed t-shirt 1. That is
    // why each case below checks a different place. Should both t-shirts be unaccounted for,
    // t-shirt 2 is chosen.
    for (int id : cart) {
        inCart = inCart || id == ModelCart::ITEM_TSHIRT;
    }
    // T-shirt 2 hangs on hook 1, t-shirt 1 on hook 4.
    if (game.getState(C::STATE_DRESS_TSHIRT1_TAKEN) == 1 && !inventory.isInventoryItemExist(C::INVENTORY_TSHIRT2) &&
        !inventory.isInventoryItemExist(C::INVENTORY_TSHIRT2_PRINTED) && !inCart) {
        return TSHIRT_2;
    }
    if (game.getState(C::STATE_DRESS_TSHIRT4_TAKEN) == 1 && !inventory.isInventoryItemExist(C::INVENTORY_TSHIRT1) &&
        !inventory.isInventoryItemExist(C::INVENTORY_TSHIRT1_PRINTED) &&
        game.getState(C::STATE_PIG_TSHIRT_PLACED) == 0) {
        return TSHIRT_1;
    }
    return TSHIRT_NONE;
}

void ModelPrinter::setGameComplete() {
    gameCompleted = true;
    game->setState(C::STATE_PRINTER_COMPLETED, 1);
    game->saveState(true);
}

// Clears the printer's help slot along with the print. The t-shirt index is left as it is.
void ModelPrinter::resetState() {
    gameCompleted = false;
    game->setState(C::STATE_PRINTER_COMPLETED, 0);
    game->setState(C::HELP_PRINTER, 0);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
