/*
 * Builds a wall picture from the level's house_bg and leaves the rest to the base class; the
 * level's resources must already exist.
 */
#include "app/scenes/game/level7/elements/ElementHouseBg.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

ElementHouseBg::ElementHouseBg(Level7* level, int elementKind, int elementX, int elementY)
    : ElementWallPicture(level, elementKind, elementX, elementY, level->levelResources->house_bg) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
