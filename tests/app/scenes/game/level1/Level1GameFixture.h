#pragma once

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"

namespace com::velk::testing::level1 {

// Level 1 of the whole game on the generated data pack.
class Level1GameFixture : public LevelGameFixture<quillmoor::scenes::game::level1::Level1, 1, 3780> {};

} // namespace com::velk::testing::level1
