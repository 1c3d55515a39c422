#pragma once

#include <memory>
#include <vector>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level7 {

class Level7;

// The graveyard's element factory. The kind numbers are also the element ids the help points at.
class Level7Elements : public game::common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_ZUVU = 1;
    static constexpr int KIND_HOUSE_START = 2;
    static constexpr int KIND_HOUSE_BG = 3;
    static constexpr int KIND_HOUSE_END = 4;
    static constexpr int KIND_TRAP = 5;
    static constexpr int KIND_RIP1 = 6;
    static constexpr int KIND_RIP2 = 7;
    static constexpr int KIND_RIP3 = 8;
    static constexpr int KIND_RIP4 = 9;
    static constexpr int KIND_TREE = 10;
    static constexpr int KIND_FENCE = 11;
    static constexpr int KIND_SKELETON = 12;
    static constexpr int KIND_CHANDELER = 13;
    static constexpr int KIND_TABLE = 14;
    static constexpr int KIND_GHOST = 15;
    static constexpr int KIND_WINDOW1 = 16;
    static constexpr int KIND_WINDOW2 = 17;
    static constexpr int KIND_PIPE1 = 18;
    static constexpr int KIND_PIPE2 = 19;
    static constexpr int KIND_PIPE3 = 20;
    static constexpr int KIND_PIPE4 = 21;
    static constexpr int KIND_BARREL = 22;
    static constexpr int KIND_SLIME_BARREL = 23;
    static constexpr int KIND_SLIMER = 24;
    static constexpr int KIND_BOXES = 25;
    static constexpr int KIND_TTT = 26;
    static constexpr int KIND_PAPER1 = 27;
    static constexpr int KIND_PAPER2 = 28;
    static constexpr int KIND_PAPER3 = 29;
    static constexpr int KIND_HAND = 30;
    static constexpr int KIND_SMALL_GHOST_1 = 31;
    static constexpr int KIND_SMALL_GHOST_2 = 32;
    static constexpr int KIND_SMALL_GHOST_3 = 33;

    // The house's first wall tile; the second stands a whole tile further, every later one overlaps
    // its left neighbour by a unit, and the end wall closes the fourteenth.
    static constexpr int HOUSE_FIRST_TILE = 2465;
    static constexpr int HOUSE_TILES = 14;
    static constexpr int HOUSE_END_BASE = 2450;

    struct Placement {
        int kind;
        int x;
        int y;
    };
    // Add order with the level place of each, the house tiles spaced by the width of their picture.
    // The add order is the update and draw order and the reverse of the tap order: the entrance comes
    // after the first tile so that it is drawn over it, the ghost before the trap at the same x, and
    // the hand before every grave, so that the graves are asked first.
    static std::vector<Placement> placements(int houseTileWidth);

    explicit Level7Elements(Level7* level);

    // Nothing for a kind the graveyard does not have (or whose element is not built yet).
    std::unique_ptr<game::common::SElement> createElement(int kind, int x, int y) override;

    Level7* level;
};

} // namespace com::velk::quillmoor::scenes::game::level7
