#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::elements {

// Varod on the beach in his sun hat: speaks when tapped, hops his hat when it is tapped, takes no
// part in the puzzles.
class ElementVarod : public game::common::ElementPet {
public:
    ElementVarod(Level6* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
