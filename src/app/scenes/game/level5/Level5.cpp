#include "app/scenes/game/level5/Level5.h"

#include "app/managers/GameSounds.h"

namespace com::velk::quillmoor::scenes::game::level5 {

Level5::Level5(Game* game)
    : SBasicLevel(game, {START_OFFSET, TOTAL_LENGTH, &managers::GameSounds::musicRoom, {0.3f, 0.25f, 0.35f, 1.0f}}) {}

} // namespace com::velk::quillmoor::scenes::game::level5
