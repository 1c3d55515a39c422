#pragma once

#include "app/scenes/game/level7/elements/ElementRip.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The tall gravestone (graves 1 and 3).
class ElementRip1 : public ElementRip {
public:
    ElementRip1(Level7* level, int kind, int x, int y, int ripId);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
