/*
 * Turns kind numbers and positions into the Egyptian level's scene objects. Level3 walks its
 * placements and passes each kind, x and y to the list, and createElement maps a kind to the class
 * that implements it. Most kinds have a class of their own, while the torches and the bricks share
 * one class each and are told apart by an index. Brick lines take their positions from a formula
 * instead of the placement table.
 */
#include "app/scenes/game/level3/Level3Elements.h"

#include <cmath>

#include "app/scenes/game/level3/elements/ElementAbacus.h"
#include "app/scenes/game/level3/elements/ElementAxe.h"
#include "app/scenes/game/level3/elements/ElementBox1.h"
#include "app/scenes/game/level3/elements/ElementBrick.h"
#include "app/scenes/game/level3/elements/ElementBrickLines.h"
#include "app/scenes/game/level3/elements/ElementChess.h"
#include "app/scenes/game/level3/elements/ElementDoor.h"
#include "app/scenes/game/level3/elements/ElementMaze.h"
#include "app/scenes/game/level3/elements/ElementMummy.h"
#include "app/scenes/game/level3/elements/ElementPlanets.h"
#include "app/scenes/game/level3/elements/ElementStone.h"
#include "app/scenes/game/level3/elements/ElementStoneEnd.h"
#include "app/scenes/game/level3/elements/ElementStoneStart.h"
#include "app/scenes/game/level3/elements/ElementRope.h"
#include "app/scenes/game/level3/elements/ElementTable.h"
#include "app/scenes/game/level3/elements/ElementTorch.h"
#include "app/scenes/game/level3/elements/ElementVarod.h"
#include "app/scenes/game/level3/elements/ElementVase1.h"
#include "app/scenes/game/level3/elements/ElementVase2.h"
#include "app/scenes/game/level3/elements/ElementVase3.h"
#include "app/scenes/game/level3/elements/ElementZuvu.h"

namespace com::velk::quillmoor::scenes::game::level3 {

// The level is borrowed, not owned: Level3 holds this list in elementsList and passes itself in.
// The same pointer goes on to every element created below.
Level3Elements::Level3Elements(Level3* owner) : level(owner) {}

Level3Elements::Placement Level3Elements::brickLinePlace(int index) {
    // The index is used as an angle in radians, so neighbouring lines get uneven heights without a
    // table, and the same index gives the same place on each run.
    const float wave = 100.0f * std::cos(static_cast<float>(index));
    // The cast drops the fraction towards zero and y stays within 150 to 350. Index 0 gives 250 +
    // 100 = 350, index 1 gives 250 + 54 = 304, and index 3 gives 250 - 98 = 152.
    return {KIND_BRICK_LINES, BRICK_LINES_STEP * index, 250 + static_cast<int>(wave)};
}

// The caller receives ownership of the new element. A new kind needs a case here as well as a
// placement, or it ends in the default branch.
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
    case KIND_ROPE:
        return std::make_unique<elements::ElementRope>(level, kind, x, y);
    case KIND_BRICK_LINES:
        return std::make_unique<elements::ElementBrickLines>(level, kind, x, y);
    case KIND_ABACUS:
        return std::make_unique<elements::ElementAbacus>(level, kind, x, y);
    case KIND_BOX1:
        return std::make_unique<elements::ElementBox1>(level, kind, x, y);
    case KIND_CHESS:
        return std::make_unique<elements::ElementChess>(level, kind, x, y);
    case KIND_MAZE:
        return std::make_unique<elements::ElementMaze>(level, kind, x, y);
    case KIND_PLANETS:
        return std::make_unique<elements::ElementPlanets>(level, kind, x, y);
    case KIND_STONE:
        return std::make_unique<elements::ElementStone>(level, kind, x, y);
    case KIND_STONE_START:
        return std::make_unique<elements::ElementStoneStart>(level, kind, x, y);
    case KIND_STONE_END:
        return std::make_unique<elements::ElementStoneEnd>(level, kind, x, y);
    case KIND_TABLE:
        return std::make_unique<elements::ElementTable>(level, kind, x, y);
    case KIND_AXE:
        return std::make_unique<elements::ElementAxe>(level, kind, x, y);
    case KIND_MUMMY:
        return std::make_unique<elements::ElementMummy>(level, kind, x, y);
    case KIND_TORCH_1:
    case KIND_TORCH_2:
    case KIND_TORCH_3:
        // The subtraction gives the torches indices 0, 1 and 2, which relies on their kinds being
        // numbered consecutively in this order.
        return std::make_unique<elements::ElementTorch>(level, kind, x, y, kind - KIND_TORCH_1);
    case KIND_BRICK_1:
    case KIND_BRICK_2:
    case KIND_BRICK_3:
    case KIND_BRICK_4:
    case KIND_BRICK_5:
    case KIND_BRICK_6:
        // Likewise the bricks get 0 to 5, so KIND_BRICK_4 becomes index 3; their six kinds must
        // stay consecutive too.
        return std::make_unique<elements::ElementBrick>(level, kind, x, y, kind - KIND_BRICK_1);
    default:
        // An unknown kind yields an empty pointer, not an exception, so a caller has to test the
        // result before using it.
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3
