/*
 * Picks one of two windows and a delay from two separate random draws, first in the constructor,
 * then whenever calcNextWolf is called again.
 */
#include "app/scenes/game/level7/minigames/ModelWindow.h"

#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

ModelWindow::ModelWindow(Game* owner) : game(owner) {
    calcNextWolf();
}

void ModelWindow::calcNextWolf() {
    currentWindowId = core::misc::Math::random() > 0.5f ? 1 : 0;
    wolfNoTime = static_cast<int>(core::misc::Math::random() * static_cast<float>(DELAY_SPREAD)) + MIN_DELAY;
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
