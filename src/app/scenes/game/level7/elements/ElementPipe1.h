#pragma once

#include "app/scenes/game/level7/elements/ElementPipe.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The pipe high on the wall, leaking downwards.
class ElementPipe1 : public ElementPipe {
public:
    ElementPipe1(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
