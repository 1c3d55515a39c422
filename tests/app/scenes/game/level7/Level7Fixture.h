/*
 * Base of the level 7 tests: it ties the generic level fixture to Level7 and gives its constants
 * and element kinds short names.
 */
#pragma once

#include <map>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::testing::level7 {

namespace l7 = quillmoor::scenes::game::level7;
using C = l7::Level7Constants;
using Kinds = l7::Level7Elements;

// The graveyard of the whole game on the generated data pack.
class Level7Fixture : public LevelGameFixture<l7::Level7, 7, l7::Level7::TOTAL_LENGTH> {
protected:
    // Takes the centre first, while open() takes the slots first; both may be left out.
    bool openGraveyard(int centreLevelX = 800, const std::map<int, int>& slots = {}) {
        return open(slots, centreLevelX);
    }
};

} // namespace com::velk::testing::level7
