#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// Zuvu, the cat: idles and acts on her own; a tap makes her speak. She stores nothing.
class ElementZuvu : public gc::ElementPet {
public:
    ElementZuvu(Level2* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
