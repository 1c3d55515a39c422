#pragma once

#include "app/scenes/game/level3/elements/SElementVase.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Vase 3: digit 3 of the code lock under its lid.
class ElementVase3 : public SElementVase {
public:
    ElementVase3(Level3* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
