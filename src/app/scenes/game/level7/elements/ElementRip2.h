#pragma once

#include "app/scenes/game/level7/elements/ElementRip.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The low gravestone (graves 2 and 4).
class ElementRip2 : public ElementRip {
public:
    ElementRip2(Level7* level, int kind, int x, int y, int ripId);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
