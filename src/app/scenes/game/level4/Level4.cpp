#include "app/scenes/game/level4/Level4.h"

#include "app/managers/GameSounds.h"

namespace com::velk::quillmoor::scenes::game::level4 {

Level4::Level4(Game* game)
    : SBasicLevel(game, {START_OFFSET, TOTAL_LENGTH, &managers::GameSounds::musicPrimal, {0.36f, 0.3f, 0.2f, 1.0f}}) {}

} // namespace com::velk::quillmoor::scenes::game::level4
