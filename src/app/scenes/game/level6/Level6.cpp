#include "app/scenes/game/level6/Level6.h"

#include "app/managers/GameSounds.h"

namespace com::velk::quillmoor::scenes::game::level6 {

Level6::Level6(Game* game)
    : SBasicLevel(game, {START_OFFSET, TOTAL_LENGTH, &managers::GameSounds::musicStreet, {0.25f, 0.3f, 0.38f, 1.0f}}) {}

} // namespace com::velk::quillmoor::scenes::game::level6
