#include "app/scenes/game/level4/Level4Elements.h"

#include "app/scenes/game/level4/elements/ElementVarod.h"
#include "app/scenes/game/level4/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level4 {

Level4Elements::Level4Elements(Level4* owner) : level(owner) {}

std::unique_ptr<common::SElement> Level4Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level4
