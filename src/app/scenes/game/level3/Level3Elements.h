#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3;

// The Egyptian level's element factory: the kinds, where each stands, and the order the level adds
// them in (the draw order and the reverse of the tap order).
class Level3Elements : public common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_DOOR = 1;
    static constexpr int KIND_ZUVU = 2;
    static constexpr int KIND_ABACUS = 3;
    static constexpr int KIND_BOX1 = 4;
    static constexpr int KIND_BRICK_LINES = 5;
    static constexpr int KIND_CHESS = 6;
    static constexpr int KIND_MAZE = 7;
    static constexpr int KIND_MUMMY = 8;
    static constexpr int KIND_PLANETS = 9;
    static constexpr int KIND_ROPE = 10;
    static constexpr int KIND_STONE = 11;
    static constexpr int KIND_STONE_START = 12;
    static constexpr int KIND_STONE_END = 13;
    static constexpr int KIND_TABLE = 14;
    static constexpr int KIND_TORCH_1 = 15;
    static constexpr int KIND_TORCH_2 = 16;
    static constexpr int KIND_TORCH_3 = 17;
    static constexpr int KIND_VASE_1 = 18;
    static constexpr int KIND_VASE_2 = 19;
    static constexpr int KIND_VASE_3 = 20;
    static constexpr int KIND_BRICK_1 = 21;
    static constexpr int KIND_BRICK_2 = 22;
    static constexpr int KIND_BRICK_3 = 23;
    static constexpr int KIND_BRICK_4 = 24;
    static constexpr int KIND_BRICK_5 = 25;
    static constexpr int KIND_BRICK_6 = 26;
    static constexpr int KIND_AXE = 27;

    static constexpr int BRICK_LINES_COUNT = 10;
    // The brick lines stand every 500 units, their heights following a cosine.
    static constexpr int BRICK_LINES_STEP = 500;

    struct Placement {
        int kind;
        int x;
        int y;
    };
    // Add order after the brick lines, with the place of each. The stone's x is only a start: it
    // takes its stored position.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_ROPE, 150, 0},        {KIND_VAROD, 150, 0},     {KIND_DOOR, 550, 0},        {KIND_BRICK_1, 900, 200},
        {KIND_ZUVU, 930, 0},        {KIND_TORCH_1, 1140, 0},  {KIND_VASE_1, 1140, 0},     {KIND_PLANETS, 1410, 0},
        {KIND_BRICK_2, 1760, 400},  {KIND_STONE_START, 1760, 0}, {KIND_BRICK_3, 2010, 250}, {KIND_BOX1, 2060, 0},
        {KIND_MAZE, 2390, 0},       {KIND_TORCH_2, 2670, 0},  {KIND_BRICK_4, 2870, 150},  {KIND_BRICK_5, 3120, 200},
        {KIND_TABLE, 2990, 0},      {KIND_ABACUS, 3370, 0},   {KIND_VASE_2, 3540, 0},     {KIND_CHESS, 3770, 0},
        {KIND_VASE_3, 4000, 0},     {KIND_MUMMY, 4230, 0},    {KIND_AXE, 4390, 0},        {KIND_BRICK_6, 4490, 300},
        {KIND_STONE_END, 4670, 0},  {KIND_TORCH_3, 4990, 0},  {KIND_STONE, 0, 0},
    };

    explicit Level3Elements(Level3* level);

    // Brick line i (0 to 9): x = 500 i, y = 250 + trunc(100 cos i) in single precision.
    static Placement brickLinePlace(int index);

    // Nothing for a kind outside 0 to 27 (or whose element is not built yet).
    std::unique_ptr<common::SElement> createElement(int kind, int x, int y) override;

    Level3* level;
};

} // namespace com::velk::quillmoor::scenes::game::level3
