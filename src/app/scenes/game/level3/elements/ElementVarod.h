#pragma once

#include "app/scenes/game/level3/elements/SElementPet.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Varod, the cat, in his hat.
class ElementVarod : public SElementPet {
public:
    ElementVarod(Level3* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
