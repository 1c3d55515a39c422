#include "app/scenes/game/level5/Level5Elements.h"

#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementCashier.h"

namespace com::velk::quillmoor::scenes::game::level5 {

Level5Elements::Level5Elements(Level5* owner) : level(owner) {}

std::unique_ptr<common::SElement> Level5Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_CASHIER:
        return std::make_unique<elements::ElementCashier>(level, kind, x, y);
    case KIND_CART:
        return std::make_unique<elements::ElementCart>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5
