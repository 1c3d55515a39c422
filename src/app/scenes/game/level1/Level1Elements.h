#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level1 {

class Level1;

// The room's element factory. The kinds are listed in the order the level adds them, which is the
// draw order and the reverse of the tap order.
class Level1Elements : public common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_FRIDGE = 1;
    static constexpr int KIND_ZUVU = 2;
    static constexpr int KIND_SHELF = 11;
    static constexpr int KIND_CHAIR = 4;
    static constexpr int KIND_PIC = 9;
    static constexpr int KIND_MOUSE = 8;
    static constexpr int KIND_TABLE = 13;
    static constexpr int KIND_BUSH = 3;
    static constexpr int KIND_LAMP = 6;
    static constexpr int KIND_SOFA = 12;
    static constexpr int KIND_MIRROR = 7;
    static constexpr int KIND_CHAIR_SINGLE = 5;
    static constexpr int KIND_VASE = 14;
    static constexpr int KIND_PINBALL = 10;

    struct Placement {
        int kind;
        int x;
    };
    // Add order with the level x of each; every element stands at y 0.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_VAROD, 150},   {KIND_FRIDGE, 480},  {KIND_ZUVU, 790},          {KIND_SHELF, 1130}, {KIND_CHAIR, 1130},
        {KIND_PIC, 1460},    {KIND_MOUSE, 1460},  {KIND_TABLE, 1780},        {KIND_BUSH, 2070},  {KIND_LAMP, 2460},
        {KIND_SOFA, 2460},   {KIND_MIRROR, 2900}, {KIND_CHAIR_SINGLE, 3140}, {KIND_VASE, 3350},  {KIND_PINBALL, 3620},
    };

    explicit Level1Elements(Level1* level);

    // Nothing for a kind the room does not have (or whose element is not built yet).
    std::unique_ptr<common::SElement> createElement(int kind, int x, int y) override;

    Level1* level;
};

} // namespace com::velk::quillmoor::scenes::game::level1
