#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {

// Varod, the cat: idles and acts on his own; a tap makes him speak. He stores nothing.
class ElementVarod : public common::ElementPet {
public:
    ElementVarod(Level2* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
