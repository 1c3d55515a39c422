#pragma once

#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The elephant's ball-popping game: won once the bar is full.
class ModelElephant : public ModelCompleted {
public:
    explicit ModelElephant(Game* game) : ModelCompleted(game, Level2Constants::STATE_ELEPHANT_COMPLETED) {}
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
