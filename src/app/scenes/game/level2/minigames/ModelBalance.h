#pragma once

#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The balance monkey's arrow game: won with the fifteenth right swipe.
class ModelBalance : public ModelCompleted {
public:
    explicit ModelBalance(Game* game) : ModelCompleted(game, Level2Constants::STATE_BALANCE_COMPLETED) {}
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
