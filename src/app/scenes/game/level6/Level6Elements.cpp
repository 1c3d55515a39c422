/*
 * Lays the beach out along its panorama and turns kind numbers into element objects. addAll goes
 * through the sand strip and then the fixed placements, handing each kind and x to the inherited
 * add, while createElement is the override that picks the class for a kind. The strip is measured
 * from the pictures in the level's resources, so these have to be cut before addAll runs.
 */
#include "app/scenes/game/level6/Level6Elements.h"

#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/elements/ElementBeacon.h"
#include "app/scenes/game/level6/elements/ElementBird.h"
#include "app/scenes/game/level6/elements/ElementBoat.h"
#include "app/scenes/game/level6/elements/ElementBottle.h"
#include "app/scenes/game/level6/elements/ElementMine.h"
#include "app/scenes/game/level6/elements/ElementOctopus.h"
#include "app/scenes/game/level6/elements/ElementPalm1.h"
#include "app/scenes/game/level6/elements/ElementPalm2.h"
#include "app/scenes/game/level6/elements/ElementRock.h"
#include "app/scenes/game/level6/elements/ElementSand.h"
#include "app/scenes/game/level6/elements/ElementShip.h"
#include "app/scenes/game/level6/elements/ElementSkeleton.h"
#include "app/scenes/game/level6/elements/ElementWhale.h"
#include "app/scenes/game/level6/elements/ElementTreasure.h"
#include "app/scenes/game/level6/elements/ElementVarod.h"
#include "app/scenes/game/level6/elements/ElementZuvu.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6 {

// The pointer back to the level is not owned: the level itself holds its list of elements in a
// unique_ptr.
Level6Elements::Level6Elements(Level6* owner) : level(owner) {}

// levelResources is read without a check, so it must exist by now. A sand picture that is absent
// counts as 0 wide, and patches then pile up on one x. With w1 = 1000 and w2 = 900, say, the
// middle patches start at 1000, 1900 and so on to 5500, and the last patch at 1000 + 6 * 900 =
// 6400.
void Level6Elements::addAll() {
    const Level6Resources& r = *level->levelResources;
    const int w1 = r.bg_sand1 ? r.bg_sand1->getWidth() : 0;
    const int w2 = r.bg_sand2 ? r.bg_sand2->getWidth() : 0;
    add(KIND_SAND_1, 0, 0);
    for (int k = 0; k < MIDDLE_SAND_PATCHES; ++k) {
        add(KIND_SAND_2, w1 + k * w2, 0);
    }
    add(KIND_SAND_3, w1 + MIDDLE_SAND_PATCHES * w2, 0);
    // These x values are fixed, so sand pictures of another width move the strip but not what
    // stands on it.
    for (const Placement& p : PLACEMENTS) {
        add(p.kind, p.x, 0);
    }
}

// A new kind needs a case here as well as its constant, or it ends in the null result. The caller
// owns the element it gets.
std::unique_ptr<game::common::SElement> Level6Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_SAND_1:
        return std::make_unique<elements::ElementSand1>(level, kind, x, y);
    case KIND_SAND_2:
        return std::make_unique<elements::ElementSand2>(level, kind, x, y);
    case KIND_SAND_3:
        return std::make_unique<elements::ElementSand3>(level, kind, x, y);
    case KIND_TREASURE:
        return std::make_unique<elements::ElementTreasure>(level, kind, x, y);
    case KIND_PALM_1:
        return std::make_unique<elements::ElementPalm1>(level, kind, x, y);
    case KIND_ROCK:
        return std::make_unique<elements::ElementRock>(level, kind, x, y);
    case KIND_PALM_2:
        return std::make_unique<elements::ElementPalm2>(level, kind, x, y);
    case KIND_BIRD:
        return std::make_unique<elements::ElementBird>(level, kind, x, y);
    case KIND_BOTTLE:
        return std::make_unique<elements::ElementBottle>(level, kind, x, y);
    case KIND_BOAT:
        return std::make_unique<elements::ElementBoat>(level, kind, x, y);
    case KIND_BEACON:
        return std::make_unique<elements::ElementBeacon>(level, kind, x, y);
    case KIND_OCTOPUS:
        return std::make_unique<elements::ElementOctopus>(level, kind, x, y);
    case KIND_MINE:
        return std::make_unique<elements::ElementMine>(level, kind, x, y);
    case KIND_SKELETON:
        return std::make_unique<elements::ElementSkeleton>(level, kind, x, y);
    case KIND_SHIP:
        return std::make_unique<elements::ElementShip>(level, kind, x, y);
    case KIND_WHALE:
        return std::make_unique<elements::ElementWhale>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6
