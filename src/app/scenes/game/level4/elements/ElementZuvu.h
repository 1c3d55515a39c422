#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
}

namespace com::velk::quillmoor::scenes::game::level4::elements {

// Zuvu, the cat right of the cave door: speaks when tapped, takes no part in the puzzles.
class ElementZuvu : public game::common::ElementPet {
public:
    ElementZuvu(Level4* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
