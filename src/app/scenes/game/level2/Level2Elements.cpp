/*
 * Turns a kind number into the matching circus element. Level2::buildParts walks the placement
 * table and adds each entry to the list, and createElement is the override that picks the concrete
 * class for a kind. The elements receive the level itself, through which they can reach the puzzle
 * models, so the models have to be built first.
 */
#include "app/scenes/game/level2/Level2Elements.h"

#include "app/scenes/game/level2/elements/ElementAerostat.h"
#include "app/scenes/game/level2/elements/ElementBalance.h"
#include "app/scenes/game/level2/elements/ElementBall.h"
#include "app/scenes/game/level2/elements/ElementBalloon.h"
#include "app/scenes/game/level2/elements/ElementBalloons.h"
#include "app/scenes/game/level2/elements/ElementBin.h"
#include "app/scenes/game/level2/elements/ElementBox1.h"
#include "app/scenes/game/level2/elements/ElementBox2.h"
#include "app/scenes/game/level2/elements/ElementCage.h"
#include "app/scenes/game/level2/elements/ElementClown.h"
#include "app/scenes/game/level2/elements/ElementElephant.h"
#include "app/scenes/game/level2/elements/ElementGun.h"
#include "app/scenes/game/level2/elements/ElementRing.h"
#include "app/scenes/game/level2/elements/ElementSwing.h"
#include "app/scenes/game/level2/elements/ElementTicket.h"
#include "app/scenes/game/level2/elements/ElementTree1.h"
#include "app/scenes/game/level2/elements/ElementTree2.h"
#include "app/scenes/game/level2/elements/ElementVarod.h"
#include "app/scenes/game/level2/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The level is borrowed, not owned: Level2 holds this list in a unique_ptr, so the pointer refers
// back to the list's owner.
Level2Elements::Level2Elements(Level2* owner) : level(owner) {}

// The caller owns the returned element. A new kind needs its constant, a case here and a row in
// PLACEMENTS; the order of the cases has no effect, as draw order comes from the table. The row
// for the cage, for instance, asks for kind 1 at x 520 and y 0.
std::unique_ptr<gc::SElement> Level2Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_CAGE:
        return std::make_unique<elements::ElementCage>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_AEROSTAT:
        return std::make_unique<elements::ElementAerostat>(level, kind, x, y);
    case KIND_BALANCE:
        return std::make_unique<elements::ElementBalance>(level, kind, x, y);
    case KIND_BALL:
        return std::make_unique<elements::ElementBall>(level, kind, x, y);
    case KIND_BOX1:
        return std::make_unique<elements::ElementBox1>(level, kind, x, y);
    case KIND_BOX2:
        return std::make_unique<elements::ElementBox2>(level, kind, x, y);
    // Easily confused with the next kind: this is the single balloon that takes the pump and gives
    // the nose, while KIND_BALLOONS takes the darts and gives a key and the stone.
    case KIND_BALLOON:
        return std::make_unique<elements::ElementBalloon>(level, kind, x, y);
    case KIND_BALLOONS:
        return std::make_unique<elements::ElementBalloons>(level, kind, x, y);
    case KIND_BIN:
        return std::make_unique<elements::ElementBin>(level, kind, x, y);
    case KIND_CLOWN:
        return std::make_unique<elements::ElementClown>(level, kind, x, y);
    case KIND_ELEPHANT:
        return std::make_unique<elements::ElementElephant>(level, kind, x, y);
    case KIND_GUN:
        return std::make_unique<elements::ElementGun>(level, kind, x, y);
    case KIND_RING:
        return std::make_unique<elements::ElementRing>(level, kind, x, y);
    case KIND_SWING:
        return std::make_unique<elements::ElementSwing>(level, kind, x, y);
    case KIND_TICKET:
        return std::make_unique<elements::ElementTicket>(level, kind, x, y);
    // The two trees are not interchangeable: the first carries the bolt and the paper with the
    // keypad code, the second the bags, the darts and the pump.
    case KIND_TREE1:
        return std::make_unique<elements::ElementTree1>(level, kind, x, y);
    case KIND_TREE2:
        return std::make_unique<elements::ElementTree2>(level, kind, x, y);
    // A kind without a case yields null rather than a placeholder element.
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2
