/*
 * Builds a wall picture from the level's house_wall2, passing LEFT_SHIFT as an extra argument, and
 * leaves everything else to the base class.
 */
#include "app/scenes/game/level7/elements/ElementHouseEnd.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

ElementHouseEnd::ElementHouseEnd(Level7* level, int elementKind, int elementX, int elementY)
    : ElementWallPicture(level, elementKind, elementX, elementY, level->levelResources->house_wall2, LEFT_SHIFT) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
