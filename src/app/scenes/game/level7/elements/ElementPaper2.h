#pragma once

#include "app/scenes/game/level7/elements/ElementWallPicture.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A sheet of paper on the house wall, hung in three places.
class ElementPaper2 : public ElementWallPicture {
public:
    ElementPaper2(Level7* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
