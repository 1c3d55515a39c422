#pragma once

#include "app/scenes/game/level7/elements/ElementPipe.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The low pipe, leaking to the left.
class ElementPipe3 : public ElementPipe {
public:
    ElementPipe3(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
