#pragma once

#include "app/scenes/game/level7/elements/ElementWallPicture.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A sheet of paper on the house wall, a second kind, hung in three places.
class ElementPaper3 : public ElementWallPicture {
public:
    ElementPaper3(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
