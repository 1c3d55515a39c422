#pragma once

#include "app/scenes/game/level3/elements/SElementVase.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Vase 1: digit 1 of the code lock under its lid.
class ElementVase1 : public SElementVase {
public:
    ElementVase1(Level3* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
