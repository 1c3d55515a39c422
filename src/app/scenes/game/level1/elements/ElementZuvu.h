#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::elements {

// Zuvu: idles and acts on her own; a tap makes her speak. She stores nothing.
class ElementZuvu : public common::ElementPet {
public:
    ElementZuvu(Level1* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
