#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::elements {

// Zuvu in the shop: she only answers a tap with her voice.
class ElementZuvu : public common::ElementPet {
public:
    ElementZuvu(Level5* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
