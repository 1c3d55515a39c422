#pragma once

#include "app/scenes/game/level3/elements/SElementVase.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Vase 2: digit 2 of the code lock under its lid.
class ElementVase2 : public SElementVase {
public:
    ElementVase2(Level3* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
