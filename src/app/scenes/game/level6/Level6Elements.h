#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level6 {

class Level6;

// The beach's element factory. The kind numbers are also the element ids the help points at.
class Level6Elements : public game::common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_ZUVU = 1;
    static constexpr int KIND_SAND_1 = 2;
    static constexpr int KIND_SAND_2 = 3;
    static constexpr int KIND_SAND_3 = 4;
    static constexpr int KIND_TREASURE = 5;
    static constexpr int KIND_PALM_1 = 6;
    static constexpr int KIND_PALM_2 = 7;
    static constexpr int KIND_ROCK = 8;
    static constexpr int KIND_BIRD = 9;
    static constexpr int KIND_BOTTLE = 10;
    static constexpr int KIND_BOAT = 11;
    static constexpr int KIND_BEACON = 12;
    static constexpr int KIND_OCTOPUS = 13;
    static constexpr int KIND_SKELETON = 14;
    static constexpr int KIND_SHIP = 15;
    static constexpr int KIND_MINE = 16;
    static constexpr int KIND_WHALE = 17;

    // The six middle sand patches between the first and the last.
    static constexpr int MIDDLE_SAND_PATCHES = 6;

    struct Placement {
        int kind;
        int x;
    };
    // Add order after the sand strip, with the level x of each; every element stands at y 0. The add
    // order is the update and draw order and the reverse of the tap order: the sand goes first, so
    // it lies behind everything, and Zuvu comes before Varod.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_ZUVU, 270},     {KIND_VAROD, 500},   {KIND_TREASURE, 802}, {KIND_PALM_1, 1075},
        {KIND_ROCK, 1618},    {KIND_PALM_2, 2182}, {KIND_BIRD, 2601},    {KIND_BOTTLE, 2724},
        {KIND_BOAT, 3139},    {KIND_BEACON, 3836}, {KIND_OCTOPUS, 4454}, {KIND_SKELETON, 5184},
        {KIND_SHIP, 6407},    {KIND_MINE, 7196},   {KIND_WHALE, 7677},
    };

    explicit Level6Elements(Level6* level);

    // The sand strip end to end from x 0 (its patches as wide as their pictures), then the
    // placements.
    void addAll();

    // Nothing for a kind the beach does not have.
    std::unique_ptr<game::common::SElement> createElement(int kind, int x, int y) override;

    Level6* level;
};

} // namespace com::velk::quillmoor::scenes::game::level6
