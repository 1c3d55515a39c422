#include "app/scenes/game/level7/Level7.h"

#include "app/managers/GameSounds.h"

namespace com::velk::quillmoor::scenes::game::level7 {

Level7::Level7(Game* game)
    : SBasicLevel(game, {START_OFFSET, TOTAL_LENGTH, &managers::GameSounds::musicStreet, {0.15f, 0.17f, 0.28f, 1.0f}}) {}

} // namespace com::velk::quillmoor::scenes::game::level7
