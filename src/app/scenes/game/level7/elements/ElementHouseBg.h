#pragma once

#include "app/scenes/game/level7/elements/ElementWallPicture.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// One tile of the house's inner wall; the level lines fourteen of them up.
class ElementHouseBg : public ElementWallPicture {
public:
    ElementHouseBg(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
