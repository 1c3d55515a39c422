/*
 * Turns a kind number into the matching element of the room. The list keeps a pointer to its level
 * and hands it to the elements it makes, together with the kind and the position. The placement
 * table and the help's steps use the same kind numbers, so a changed number has to stay in
 * agreement with both.
 */
#include "app/scenes/game/level1/Level1Elements.h"

#include "app/scenes/game/level1/elements/ElementBush.h"
#include "app/scenes/game/level1/elements/ElementChair.h"
#include "app/scenes/game/level1/elements/ElementChairSingle.h"
#include "app/scenes/game/level1/elements/ElementFridge.h"
#include "app/scenes/game/level1/elements/ElementLamp.h"
#include "app/scenes/game/level1/elements/ElementMirror.h"
#include "app/scenes/game/level1/elements/ElementMouse.h"
#include "app/scenes/game/level1/elements/ElementSofa.h"
#include "app/scenes/game/level1/elements/ElementPic.h"
#include "app/scenes/game/level1/elements/ElementPinball.h"
#include "app/scenes/game/level1/elements/ElementShelf.h"
#include "app/scenes/game/level1/elements/ElementTable.h"
#include "app/scenes/game/level1/elements/ElementVarod.h"
#include "app/scenes/game/level1/elements/ElementVase.h"
#include "app/scenes/game/level1/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level1 {

// Kept without ownership, since the level itself holds this list in elementsList.
Level1Elements::Level1Elements(Level1* owner) : level(owner) {}

// Only builds: the caller owns the result and nothing is recorded here. The order of the cases has
// no effect, since drawing follows the order of adding. Kind 13 with x 1780 and y 0, the table's
// placement, gives an ElementTable.
std::unique_ptr<common::SElement> Level1Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_FRIDGE:
        return std::make_unique<elements::ElementFridge>(level, kind, x, y);
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_MOUSE:
        return std::make_unique<elements::ElementMouse>(level, kind, x, y);
    case KIND_CHAIR:
        return std::make_unique<elements::ElementChair>(level, kind, x, y);
    case KIND_SOFA:
        return std::make_unique<elements::ElementSofa>(level, kind, x, y);
    case KIND_CHAIR_SINGLE:
        return std::make_unique<elements::ElementChairSingle>(level, kind, x, y);
    case KIND_BUSH:
        return std::make_unique<elements::ElementBush>(level, kind, x, y);
    case KIND_LAMP:
        return std::make_unique<elements::ElementLamp>(level, kind, x, y);
    case KIND_PIC:
        return std::make_unique<elements::ElementPic>(level, kind, x, y);
    case KIND_VASE:
        return std::make_unique<elements::ElementVase>(level, kind, x, y);
    case KIND_PINBALL:
        return std::make_unique<elements::ElementPinball>(level, kind, x, y);
    case KIND_MIRROR:
        return std::make_unique<elements::ElementMirror>(level, kind, x, y);
    case KIND_SHELF:
        return std::make_unique<elements::ElementShelf>(level, kind, x, y);
    case KIND_TABLE:
        return std::make_unique<elements::ElementTable>(level, kind, x, y);
    default:
        // Reached by numbers outside 0 to 14. Each kind in PLACEMENTS has a case above, and a new
        // one needs both its placement and a case.
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1
