#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::elements {

// Varod, the cat left of the trap, with a backpack: speaks when tapped, takes no part in the puzzles.
class ElementVarod : public game::common::ElementPet {
public:
    ElementVarod(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
