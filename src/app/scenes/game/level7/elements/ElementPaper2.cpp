/*
 * Binds the paper2 picture to ElementWallPicture, which supplies the rest of the behaviour.
 */
#include "app/scenes/game/level7/elements/ElementPaper2.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// level->levelResources is dereferenced here, so it must exist before the element is built.
ElementPaper2::ElementPaper2(Level7* level, int elementKind, int elementX, int elementY)
    : ElementWallPicture(level, elementKind, elementX, elementY, level->levelResources->paper2) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
