#pragma once

#include "app/scenes/game/level7/elements/ElementWallPicture.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The house's far end wall, after the last wall tile.
class ElementHouseEnd : public ElementWallPicture {
public:
    static constexpr int LEFT_SHIFT = 41;

    ElementHouseEnd(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
