#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Resources.h"

namespace com::velk::testing::level4 {

namespace l4 = quillmoor::scenes::game::level4;
using C = l4::Level4Constants;
using Kinds = l4::Level4Elements;

// Level 4 of the whole game on the generated data pack.
class Level4Fixture : public LevelGameFixture<l4::Level4, 4, 6640> {
};

} // namespace com::velk::testing::level4
