#pragma once

#include "app/scenes/game/level7/elements/ElementPipe.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The bent pipe, leaking at its elbow.
class ElementPipe2 : public ElementPipe {
public:
    ElementPipe2(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
