#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {

// Zuvu, the cat: idles and acts on her own; a tap makes her speak. She stores nothing.
class ElementZuvu : public common::ElementPet {
public:
    ElementZuvu(Level2* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
