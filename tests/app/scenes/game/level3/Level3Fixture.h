#pragma once

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Elements.h"

namespace com::velk::testing::level3 {

namespace l3 = quillmoor::scenes::game::level3;
using C = l3::Level3Constants;
using K = l3::Level3Elements;

// Level 3 of the whole game on the generated data pack.
using Level3Fixture = LevelGameFixture<l3::Level3, 3, l3::Level3::TOTAL_LENGTH>;

} // namespace com::velk::testing::level3
