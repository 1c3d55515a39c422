/*
 * Declares the pet Zuvu, who adds only a constructor and takes her tap handling from the shared
 * hat-wearing pet.
 */
#pragma once

#include "app/scenes/game/level3/elements/SElementPet.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// Zuvu in her hat.
class ElementZuvu : public SElementPet {
public:
    ElementZuvu(Level3* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
