#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::elements {

// Zuvu, the cat right of the trap, with a backpack: speaks when tapped, takes no part in the puzzles.
class ElementZuvu : public game::common::ElementPet {
public:
    ElementZuvu(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
