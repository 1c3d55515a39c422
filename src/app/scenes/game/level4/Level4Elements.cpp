/*
 * Turns a kind number into the valley element that belongs to it. Level4::buildParts walks
 * PLACEMENTS and adds each entry with its x and a y of 0; createElement is the override that maps
 * such a kind to a concrete class. Every element receives the same level pointer, through which it
 * can reach the puzzle models, and these are built before the list. The order on screen comes from
 * PLACEMENTS alone, so the order of the cases below has no effect.
 */
#include "app/scenes/game/level4/Level4Elements.h"

#include "app/scenes/game/level4/elements/ElementBoxCave.h"
#include "app/scenes/game/level4/elements/ElementCave.h"
#include "app/scenes/game/level4/elements/ElementCodeStone.h"
#include "app/scenes/game/level4/elements/ElementDino.h"
#include "app/scenes/game/level4/elements/ElementDioneae.h"
#include "app/scenes/game/level4/elements/ElementMamma.h"
#include "app/scenes/game/level4/elements/ElementMammoth.h"
#include "app/scenes/game/level4/elements/ElementPic.h"
#include "app/scenes/game/level4/elements/ElementPtero.h"
#include "app/scenes/game/level4/elements/ElementPteroEgg.h"
#include "app/scenes/game/level4/elements/ElementRadish.h"
#include "app/scenes/game/level4/elements/ElementRex.h"
#include "app/scenes/game/level4/elements/ElementRunner.h"
#include "app/scenes/game/level4/elements/ElementRunnerBush.h"
#include "app/scenes/game/level4/elements/ElementStone.h"
#include "app/scenes/game/level4/elements/ElementTree1.h"
#include "app/scenes/game/level4/elements/ElementTree2.h"
#include "app/scenes/game/level4/elements/ElementVarod.h"
#include "app/scenes/game/level4/elements/ElementVolcano.h"
#include "app/scenes/game/level4/elements/ElementWheel.h"
#include "app/scenes/game/level4/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level4 {

// Only keeps the pointer; the list starts without the valley's elements until buildParts adds
// them.
Level4Elements::Level4Elements(Level4* owner) : level(owner) {}

// Returns a new element owned by the caller. The kind is passed on along with the position because
// it doubles as the element's id: the placement {KIND_CAVE, 550} yields an ElementCave with kind
// 1, x 550 and y 0. A new element therefore needs three things that agree: a constant of its own,
// a case here and a row in PLACEMENTS. Renumbering a constant also changes the id used by the
// help's steps.
std::unique_ptr<game::common::SElement> Level4Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_CAVE:
        return std::make_unique<elements::ElementCave>(level, kind, x, y);
    case KIND_CODE_STONE:
        return std::make_unique<elements::ElementCodeStone>(level, kind, x, y);
    case KIND_BOXCAVE:
        return std::make_unique<elements::ElementBoxCave>(level, kind, x, y);
    case KIND_PIC:
        return std::make_unique<elements::ElementPic>(level, kind, x, y);
    case KIND_MAMMOTH:
        return std::make_unique<elements::ElementMammoth>(level, kind, x, y);
    case KIND_TREE1:
        return std::make_unique<elements::ElementTree1>(level, kind, x, y);
    case KIND_STONE:
        return std::make_unique<elements::ElementStone>(level, kind, x, y);
    case KIND_VOLCANO:
        return std::make_unique<elements::ElementVolcano>(level, kind, x, y);
    case KIND_TREE2:
        return std::make_unique<elements::ElementTree2>(level, kind, x, y);
    case KIND_DIONEAE:
        return std::make_unique<elements::ElementDioneae>(level, kind, x, y);
    case KIND_RUNNER_BUSH:
        return std::make_unique<elements::ElementRunnerBush>(level, kind, x, y);
    case KIND_RUNNER:
        return std::make_unique<elements::ElementRunner>(level, kind, x, y);
    case KIND_WHEEL:
        return std::make_unique<elements::ElementWheel>(level, kind, x, y);
    case KIND_RADISH:
        return std::make_unique<elements::ElementRadish>(level, kind, x, y);
    case KIND_DINO:
        return std::make_unique<elements::ElementDino>(level, kind, x, y);
    case KIND_MAMMA:
        return std::make_unique<elements::ElementMamma>(level, kind, x, y);
    case KIND_REX:
        return std::make_unique<elements::ElementRex>(level, kind, x, y);
    case KIND_PTERO:
        return std::make_unique<elements::ElementPtero>(level, kind, x, y);
    case KIND_PTERO_EGG:
        return std::make_unique<elements::ElementPteroEgg>(level, kind, x, y);
    // An unknown kind gives a null pointer instead of an exception, so a direct caller has to test
    // the result before using it.
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level4
