/*
 * Holds the ticket machine's tape turn, key and skip flag, each in its own state slot. The
 * constructor reads all three, and each of the other methods writes its own slot and requests a
 * save.
 */
#include "app/scenes/game/level2/minigames/ModelTicket.h"

#include <algorithm>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

using C = Level2Constants;

ModelTicket::ModelTicket(Game* owner) : game(owner) {
    gameSkipped = game->getState(C::STATE_TICKET_SKIPPED) == 1;
    const int stored = game->getState(C::STATE_TICKET_TAPE_ROTATION);
    // A stored 100 becomes 0 and -3000 becomes -2535. The slot keeps the old number until
    // saveRotation runs.
    tapeRotation = std::clamp(stored, MIN_ROTATION, 0);
    if (tapeRotation != stored) {
        platform::Log::line("Ticket: stored tape turn " + std::to_string(stored) + " is outside " +
                            std::to_string(MIN_ROTATION) + "..0, read as " + std::to_string(tapeRotation));
    }
    keyTaken = game->getState(C::STATE_TICKET_KEY_TAKEN) == 1;
}

void ModelTicket::saveRotation() {
    game->setState(C::STATE_TICKET_TAPE_ROTATION, tapeRotation);
    game->saveState(true);
}

// keyTaken is not tested here, so the caller must check it first: each call asks the inventory to
// add the key.
void ModelTicket::takeKey() {
    keyTaken = true;
    game->inventory->addItem(C::INVENTORY_KEY_TICKET);
    game->setState(C::STATE_TICKET_KEY_TAKEN, 1);
    game->saveState(true);
}

void ModelTicket::setGameSkipped() {
    gameSkipped = true;
    game->setState(C::STATE_TICKET_SKIPPED, 1);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
