#include "app/scenes/game/level2/Level2Elements.h"

#include "app/scenes/game/level2/elements/ElementCage.h"
#include "app/scenes/game/level2/elements/ElementVarod.h"
#include "app/scenes/game/level2/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level2 {

Level2Elements::Level2Elements(Level2* owner) : level(owner) {}

std::unique_ptr<common::SElement> Level2Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_CAGE:
        return std::make_unique<elements::ElementCage>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2
