/*
 * Holds the level's layout and builds the element for each kind. placements() returns a fixed
 * sequence of 51 entries, and createElement() takes the same three values an entry holds, a kind,
 * an x and a y, and makes the matching object, passing on the stored level pointer. The two meet
 * only in the KIND_ numbers, so a new element needs a constant, an entry in the layout and a case
 * in the switch.
 */
#include "app/scenes/game/level7/Level7Elements.h"

#include "app/scenes/game/level7/elements/ElementChandelier.h"
#include "app/scenes/game/level7/elements/ElementGhost.h"
#include "app/scenes/game/level7/elements/ElementHand.h"
#include "app/scenes/game/level7/elements/ElementHouseBg.h"
#include "app/scenes/game/level7/elements/ElementHouseEnd.h"
#include "app/scenes/game/level7/elements/ElementHouseStart.h"
#include "app/scenes/game/level7/elements/ElementPaper1.h"
#include "app/scenes/game/level7/elements/ElementPaper2.h"
#include "app/scenes/game/level7/elements/ElementPaper3.h"
#include "app/scenes/game/level7/elements/ElementRip1.h"
#include "app/scenes/game/level7/elements/ElementRip2.h"
#include "app/scenes/game/level7/elements/ElementSmallGhost.h"
#include "app/scenes/game/level7/elements/ElementTable.h"
#include "app/scenes/game/level7/elements/ElementTrap.h"
#include "app/scenes/game/level7/elements/ElementTree.h"
#include "app/scenes/game/level7/elements/ElementTtt.h"
#include "app/scenes/game/level7/elements/ElementVarod.h"
#include "app/scenes/game/level7/elements/ElementWindow.h"
#include "app/scenes/game/level7/elements/ElementZuvu.h"

#include "app/scenes/game/level7/elements/ElementBarrel.h"
#include "app/scenes/game/level7/elements/ElementBoxes.h"
#include "app/scenes/game/level7/elements/ElementFence.h"
#include "app/scenes/game/level7/elements/ElementPipe1.h"
#include "app/scenes/game/level7/elements/ElementPipe2.h"
#include "app/scenes/game/level7/elements/ElementPipe3.h"
#include "app/scenes/game/level7/elements/ElementPipe4.h"
#include "app/scenes/game/level7/elements/ElementSkeleton.h"
#include "app/scenes/game/level7/elements/ElementSlimeBarrel.h"
#include "app/scenes/game/level7/elements/ElementSlimer.h"

namespace com::velk::quillmoor::scenes::game::level7 {

// Needs no instance, since the layout depends on w alone. The width moves only the repeated tiles
// and the end wall; what stands inside the house has a fixed x and does not follow a wider or
// narrower picture.
std::vector<Level7Elements::Placement> Level7Elements::placements(int w) {
    std::vector<Placement> p;
    p.push_back({KIND_HOUSE_BG, HOUSE_FIRST_TILE, 0});
    p.push_back({KIND_HOUSE_START, 2360, 0});
    // Starts at 1 because tile 0 was added above, ahead of the entrance.
    for (int k = 1; k < HOUSE_TILES; ++k) {
        // With w = 300, k = 1 gives 2465 + 1 + 299 = 2765, a full tile after the first; k = 2
        // gives 3064 and the last, k = 13, gives 6353.
        p.push_back({KIND_HOUSE_BG, HOUSE_FIRST_TILE + 1 + k * (w - 1), 0});
    }
    // With w = 300 this is 2450 + 4200 = 6650, three units before the last tile ends at 6353 + 300
    // = 6653. The three units hold for any width, so no gap opens before the end wall.
    p.push_back({KIND_HOUSE_END, HOUSE_END_BASE + HOUSE_TILES * w, 0});
    // Not sorted by x (6050 comes before 5958), and sorting it would change what is drawn over
    // what. KIND_PAPER2 and KIND_PAPER3 appear three times each, so their kind alone does not tell
    // one sheet from another.
    const Placement rest[] = {
        {KIND_HAND, 0, 0},           {KIND_RIP1, 100, 0},         {KIND_RIP2, 300, 0},
        {KIND_VAROD, 550, 0},        {KIND_GHOST, 828, 0},        {KIND_TRAP, 828, 0},
        {KIND_ZUVU, 1095, 0},        {KIND_RIP3, 1349, 0},        {KIND_TREE, 1512, 0},
        {KIND_RIP4, 1679, 0},        {KIND_FENCE, 1870, 0},       {KIND_PAPER3, 2540, 120},
        {KIND_SLIMER, 2580, 0},      {KIND_SMALL_GHOST_1, 2850, 0}, {KIND_PAPER1, 2810, 0},
        {KIND_BARREL, 3078, 0},      {KIND_WINDOW1, 3381, 0},     {KIND_PIPE2, 3708, 0},
        {KIND_PAPER2, 3720, 350},    {KIND_BOXES, 4050, 0},       {KIND_PAPER3, 4410, 100},
        {KIND_SMALL_GHOST_2, 4520, 0}, {KIND_SKELETON, 4518, 0},  {KIND_CHANDELER, 4740, 0},
        {KIND_PIPE4, 4750, 0},       {KIND_PAPER2, 4925, 170},    {KIND_TABLE, 5173, 0},
        {KIND_TTT, 5580, 0},         {KIND_PIPE1, 5610, 0},       {KIND_PAPER3, 6050, 150},
        {KIND_PIPE3, 5958, 0},       {KIND_WINDOW2, 6281, 0},     {KIND_SMALL_GHOST_3, 6560, 0},
        {KIND_PAPER2, 6560, 200},    {KIND_SLIME_BARREL, 6644, 0},
    };
    // Appended after the house, so all of these are drawn over its walls.
    p.insert(p.end(), std::begin(rest), std::end(rest));
    return p;
}

Level7Elements::Level7Elements(Level7* owner) : level(owner) {}

// The caller owns the result and must be ready for null. Nothing is remembered here, so repeated
// calls with one kind give separate objects, as the house tiles and papers need.
std::unique_ptr<game::common::SElement> Level7Elements::createElement(int kind, int x, int y) {
    switch (kind) {
    case KIND_VAROD:
        return std::make_unique<elements::ElementVarod>(level, kind, x, y);
    case KIND_ZUVU:
        return std::make_unique<elements::ElementZuvu>(level, kind, x, y);
    case KIND_RIP1:
    case KIND_RIP3:
        // Gives index 0 for KIND_RIP1 and 2 for KIND_RIP3. The other class below subtracts the
        // same base and gets 1 and 3, so the four graves keep distinct indexes as long as their
        // kinds stay consecutive.
        return std::make_unique<elements::ElementRip1>(level, kind, x, y, kind - KIND_RIP1);
    case KIND_RIP2:
    case KIND_RIP4:
        return std::make_unique<elements::ElementRip2>(level, kind, x, y, kind - KIND_RIP1);
    case KIND_HAND:
        return std::make_unique<elements::ElementHand>(level, kind, x, y);
    case KIND_TREE:
        return std::make_unique<elements::ElementTree>(level, kind, x, y);
    case KIND_TRAP:
        return std::make_unique<elements::ElementTrap>(level, kind, x, y);
    // The dining room and the house around it.
    case KIND_HOUSE_BG:
        return std::make_unique<elements::ElementHouseBg>(level, kind, x, y);
    case KIND_HOUSE_START:
        return std::make_unique<elements::ElementHouseStart>(level, kind, x, y);
    case KIND_HOUSE_END:
        return std::make_unique<elements::ElementHouseEnd>(level, kind, x, y);
    case KIND_CHANDELER:
        return std::make_unique<elements::ElementChandelier>(level, kind, x, y);
    case KIND_GHOST:
        return std::make_unique<elements::ElementGhost>(level, kind, x, y);
    case KIND_SMALL_GHOST_1:
    case KIND_SMALL_GHOST_2:
    case KIND_SMALL_GHOST_3:
        // Kinds 31, 32 and 33 become 0, 1 and 2, so these three must stay consecutive too.
        return std::make_unique<elements::ElementSmallGhost>(level, kind, x, y, kind - KIND_SMALL_GHOST_1);
    case KIND_TABLE:
        return std::make_unique<elements::ElementTable>(level, kind, x, y);
    case KIND_TTT:
        return std::make_unique<elements::ElementTtt>(level, kind, x, y);
    case KIND_WINDOW1:
    case KIND_WINDOW2:
        // The windows differ by parity: 16 & 1 is 0 and 17 & 1 is 1. Renumbering must keep one
        // even and the other odd.
        return std::make_unique<elements::ElementWindow>(level, kind, x, y, kind & 1);
    case KIND_PAPER1:
        return std::make_unique<elements::ElementPaper1>(level, kind, x, y);
    case KIND_PAPER2:
        return std::make_unique<elements::ElementPaper2>(level, kind, x, y);
    case KIND_PAPER3:
        return std::make_unique<elements::ElementPaper3>(level, kind, x, y);
    // The workshop.
    case KIND_BARREL:
        return std::make_unique<elements::ElementBarrel>(level, kind, x, y);
    case KIND_BOXES:
        return std::make_unique<elements::ElementBoxes>(level, kind, x, y);
    case KIND_FENCE:
        return std::make_unique<elements::ElementFence>(level, kind, x, y);
    case KIND_SKELETON:
        return std::make_unique<elements::ElementSkeleton>(level, kind, x, y);
    case KIND_PIPE1:
        return std::make_unique<elements::ElementPipe1>(level, kind, x, y);
    case KIND_PIPE2:
        return std::make_unique<elements::ElementPipe2>(level, kind, x, y);
    case KIND_PIPE3:
        return std::make_unique<elements::ElementPipe3>(level, kind, x, y);
    case KIND_PIPE4:
        return std::make_unique<elements::ElementPipe4>(level, kind, x, y);
    case KIND_SLIME_BARREL:
        return std::make_unique<elements::ElementSlimeBarrel>(level, kind, x, y);
    case KIND_SLIMER:
        return std::make_unique<elements::ElementSlimer>(level, kind, x, y);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::level7
