#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5;

// The shop's elements: kinds (also the ids the help aims at) and the placement table.
class Level5Elements : public common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_CASHIER = 1;
    static constexpr int KIND_ZUVU = 2;
    static constexpr int KIND_CART = 3;
    static constexpr int KIND_CATCHER = 4;
    static constexpr int KIND_DRESS1 = 5;
    static constexpr int KIND_DRESS2 = 6;
    static constexpr int KIND_DRESSROOM = 7;
    static constexpr int KIND_FRIDGE = 8;
    static constexpr int KIND_FRUITS = 9;
    static constexpr int KIND_GLOVES = 10;
    static constexpr int KIND_MUSIC = 11;
    static constexpr int KIND_TOYS = 12;
    static constexpr int KIND_PLANE = 13;
    static constexpr int KIND_PRINTER = 14;
    static constexpr int KIND_SPORT = 15;
    static constexpr int KIND_NUTS_1 = 16;
    static constexpr int KIND_NUTS_2 = 17;
    static constexpr int KIND_NUTS_3 = 18;
    static constexpr int KIND_BAG = 19;

    struct Placement {
        int kind;
        int x;
    };
    // Add order with the level x of each; every element stands at y 0. The cart comes last (it
    // moves, and is drawn over everything and asked first); its x is its stored position.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_VAROD, 150},    {KIND_CASHIER, 440},   {KIND_ZUVU, 740},      {KIND_NUTS_1, 960},
        {KIND_FRUITS, 1240},  {KIND_FRIDGE, 1600},   {KIND_DRESS1, 2000},   {KIND_DRESSROOM, 2360},
        {KIND_DRESS2, 2700},  {KIND_NUTS_3, 2930},   {KIND_PRINTER, 3140},  {KIND_BAG, 3380},
        {KIND_SPORT, 3610},   {KIND_NUTS_2, 3960},   {KIND_MUSIC, 4290},    {KIND_PLANE, 4740},
        {KIND_TOYS, 4740},    {KIND_CATCHER, 5100},  {KIND_GLOVES, 5320},   {KIND_CART, 0},
    };

    explicit Level5Elements(Level5* level);

    // Nothing for a kind the shop does not have (or whose element is not built yet).
    std::unique_ptr<common::SElement> createElement(int kind, int x, int y) override;

    Level5* level;
};

} // namespace com::velk::quillmoor::scenes::game::level5
