/*
 * Turns a kind number and a position into the matching shop element. The kinds and the table of
 * places are constants of Level5Elements, and the help names the same kinds as its targets, so one
 * number ties together the placement, the element built and the hint. Each call builds a new
 * object and hands its ownership to the caller; nothing is kept here except the level pointer
 * passed to the elements.
 */
#include "app/scenes/game/level5/Level5Elements.h"

#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementBag.h"
#include "app/scenes/game/level5/elements/ElementCashier.h"
#include "app/scenes/game/level5/elements/ElementCatcher.h"
#include "app/scenes/game/level5/elements/ElementDress1.h"
#include "app/scenes/game/level5/elements/ElementDress2.h"
#include "app/scenes/game/level5/elements/ElementDressroom.h"
#include "app/scenes/game/level5/elements/ElementGloves.h"
#include "app/scenes/game/level5/elements/ElementMusic.h"
#include "app/scenes/game/level5/elements/ElementNuts.h"
#include "app/scenes/game/level5/elements/ElementPlane.h"
#include "app/scenes/game/level5/elements/ElementPrinter.h"
#include "app/scenes/game/level5/elements/ElementSport.h"
#include "app/scenes/game/level5/elements/ElementToys.h"
#include "app/scenes/game/level5/elements/ElementFridge.h"
#include "app/scenes/game/level5/elements/ElementFruits.h"
#include "app/scenes/game/level5/elements/ElementVarod.h"
#include "app/scenes/game/level5/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level5 {

// The level is held as a plain pointer and not owned, so it has to be valid whenever createElement
// runs.
Level5Elements::Level5Elements(Level5* owner) : level(owner) {}

// The kind is passed on to the element along with its place, so a class that serves several kinds
// can still tell which one it stands for.
std::unique_ptr<game::common::SElement> Level5Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_FRUITS:
        return std::make_unique<elements::ElementFruits>(level, kind, x, y);
    case KIND_FRIDGE:
        return std::make_unique<elements::ElementFridge>(level, kind, x, y);
    case KIND_NUTS_1:
    case KIND_NUTS_2:
    case KIND_NUTS_3:
        // The last argument is an index from 0 worked out of the kind: KIND_NUTS_1 (16) gives 0,
        // 17 gives 1 and 18 gives 2. This needs the three constants to stay consecutive and in
        // this order.
        return std::make_unique<elements::ElementNuts>(level, kind, x, y, kind - KIND_NUTS_1);
    case KIND_BAG:
        return std::make_unique<elements::ElementBag>(level, kind, x, y);
    case KIND_GLOVES:
        return std::make_unique<elements::ElementGloves>(level, kind, x, y);
    case KIND_MUSIC:
        return std::make_unique<elements::ElementMusic>(level, kind, x, y);
    case KIND_TOYS:
        return std::make_unique<elements::ElementToys>(level, kind, x, y);
    case KIND_CATCHER:
        return std::make_unique<elements::ElementCatcher>(level, kind, x, y);
    case KIND_PLANE:
        return std::make_unique<elements::ElementPlane>(level, kind, x, y);
    case KIND_SPORT:
        return std::make_unique<elements::ElementSport>(level, kind, x, y);
    case KIND_DRESS1:
        return std::make_unique<elements::ElementDress1>(level, kind, x, y);
    case KIND_DRESS2:
        return std::make_unique<elements::ElementDress2>(level, kind, x, y);
    case KIND_DRESSROOM:
        return std::make_unique<elements::ElementDressroom>(level, kind, x, y);
    case KIND_PRINTER:
        return std::make_unique<elements::ElementPrinter>(level, kind, x, y);
    case KIND_CASHIER:
        return std::make_unique<elements::ElementCashier>(level, kind, x, y);
    case KIND_CART:
        return std::make_unique<elements::ElementCart>(level, kind, x, y);
    default:
        // Kinds run from 0 to 19, so 20 or a negative number ends here; the caller has to test the
        // result before using it.
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5
