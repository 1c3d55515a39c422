#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// Varod, the cat: idles and acts on his own; a tap makes him speak. He stores nothing.
class ElementVarod : public gc::ElementPet {
public:
    ElementVarod(Level2* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
