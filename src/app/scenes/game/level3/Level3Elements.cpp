#include "app/scenes/game/level3/Level3Elements.h"

#include <cmath>

#include "app/scenes/game/level3/elements/ElementDoor.h"
#include "app/scenes/game/level3/elements/ElementVarod.h"
#include "app/scenes/game/level3/elements/ElementVase1.h"
#include "app/scenes/game/level3/elements/ElementVase2.h"
#include "app/scenes/game/level3/elements/ElementVase3.h"
#include "app/scenes/game/level3/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level3 {

Level3Elements::Level3Elements(Level3* owner) : level(owner) {}

Level3Elements::Placement Level3Elements::brickLinePlace(int index) {
    const float wave = 100.0f * std::cos(static_cast<float>(index));
    return {KIND_BRICK_LINES, BRICK_LINES_STEP * index, 250 + static_cast<int>(wave)};
}

std::unique_ptr<common::SElement> Level3Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_DOOR:
        return std::make_unique<elements::ElementDoor>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_VASE_1:
        return std::make_unique<elements::ElementVase1>(level, kind, x, y);
    case KIND_VASE_2:
        return std::make_unique<elements::ElementVase2>(level, kind, x, y);
    case KIND_VASE_3:
        return std::make_unique<elements::ElementVase3>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3
