#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

class Level2;

// The circus's element factory. The kinds are listed in the order the level adds them, which is the
// draw order and the reverse of the tap order.
class Level2Elements : public gc::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_CAGE = 1;
    static constexpr int KIND_ZUVU = 2;
    static constexpr int KIND_AEROSTAT = 3;
    static constexpr int KIND_BALANCE = 4;
    static constexpr int KIND_BALL = 5;
    static constexpr int KIND_BALLOON = 6;
    static constexpr int KIND_BALLOONS = 7;
    static constexpr int KIND_BIN = 8;
    static constexpr int KIND_BOX1 = 9;
    static constexpr int KIND_BOX2 = 10;
    static constexpr int KIND_CLOWN = 11;
    static constexpr int KIND_ELEPHANT = 12;
    static constexpr int KIND_GUN = 13;
    static constexpr int KIND_RING = 14;
    static constexpr int KIND_SWING = 15;
    static constexpr int KIND_TICKET = 16;
    static constexpr int KIND_TREE1 = 17;
    static constexpr int KIND_TREE2 = 18;

    struct Placement {
        int kind;
        int x;
    };
    // Add order with the level x of each; every element stands at y 0.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_VAROD, 150},     {KIND_CAGE, 520},     {KIND_ZUVU, 970},     {KIND_TICKET, 1190},
        {KIND_BALANCE, 1460},  {KIND_TREE1, 1760},   {KIND_BIN, 1960},     {KIND_BALLOONS, 2330},
        {KIND_BOX1, 2650},     {KIND_BALLOON, 2650}, {KIND_ELEPHANT, 3040}, {KIND_BOX2, 3410},
        {KIND_CLOWN, 3690},    {KIND_RING, 3950},    {KIND_BALL, 3950},    {KIND_TREE2, 4230},
        {KIND_SWING, 4660},    {KIND_GUN, 5080},     {KIND_AEROSTAT, 5290},
    };

    explicit Level2Elements(Level2* level);

    // Nothing for a kind the circus does not have (or whose element is not built yet).
    std::unique_ptr<gc::SElement> createElement(int kind, int x, int y) override;

    Level2* level;
};

} // namespace com::velk::quillmoor::scenes::game::level2
