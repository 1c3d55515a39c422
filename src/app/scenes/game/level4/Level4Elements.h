#pragma once

#include <memory>

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game::level4 {

class Level4;

// The valley's element factory. The kind numbers are also the element ids the help points at.
class Level4Elements : public game::common::ElementsList {
public:
    static constexpr int KIND_VAROD = 0;
    static constexpr int KIND_CAVE = 1;
    static constexpr int KIND_ZUVU = 2;
    static constexpr int KIND_DINO = 3;
    static constexpr int KIND_DIONEAE = 4;
    static constexpr int KIND_MAMMA = 5;
    static constexpr int KIND_MAMMOTH = 6;
    static constexpr int KIND_PIC = 7;
    static constexpr int KIND_PTERO = 8;
    static constexpr int KIND_PTERO_EGG = 9;
    static constexpr int KIND_RADISH = 10;
    static constexpr int KIND_REX = 11;
    static constexpr int KIND_RUNNER = 12;
    static constexpr int KIND_RUNNER_BUSH = 13;
    static constexpr int KIND_STONE = 14;
    static constexpr int KIND_TREE1 = 15;
    static constexpr int KIND_TREE2 = 16;
    static constexpr int KIND_VOLCANO = 17;
    static constexpr int KIND_WHEEL = 18;
    static constexpr int KIND_CODE_STONE = 19;
    static constexpr int KIND_BOXCAVE = 20;

    struct Placement {
        int kind;
        int x;
    };
    // Add order with the level x of each; every element stands at y 0. The add order is the update
    // and draw order and the reverse of the tap order: the code stone comes after the dinosaur so
    // that it is drawn over it and tapped first; the wheel updates before the runner, which hands
    // itself over on the wheel's frame; the three that travel the whole panorama (the pterodactyl,
    // its egg and the runner) come last, over everything.
    static constexpr Placement PLACEMENTS[] = {
        {KIND_VAROD, 150},     {KIND_CAVE, 550},       {KIND_ZUVU, 970},        {KIND_TREE1, 1260},
        {KIND_RUNNER_BUSH, 1510}, {KIND_MAMMA, 1880},  {KIND_RADISH, 2250},      {KIND_BOXCAVE, 2610},
        {KIND_DINO, 3420},     {KIND_CODE_STONE, 3040}, {KIND_PIC, 3970},       {KIND_REX, 4470},
        {KIND_TREE2, 4880},    {KIND_DIONEAE, 5160},   {KIND_MAMMOTH, 5560},    {KIND_STONE, 5890},
        {KIND_WHEEL, 6170},    {KIND_VOLCANO, 6520},   {KIND_PTERO, 0},         {KIND_PTERO_EGG, 0},
        {KIND_RUNNER, 0},
    };

    explicit Level4Elements(Level4* level);

    // Nothing for a kind the valley does not have (or whose element is not built yet).
    std::unique_ptr<game::common::SElement> createElement(int kind, int x, int y) override;

    Level4* level;
};

} // namespace com::velk::quillmoor::scenes::game::level4
