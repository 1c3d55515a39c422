/*
 * Supplies ElementPipe with the pictures, offsets and state id of the first pipe.
 */
#include "app/scenes/game/level7/elements/ElementPipe1.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The braces fill Look by position, so their order must follow its fields. Steam starts at (2,
// 152), close to the hole at (0, 148).
ElementPipe1::ElementPipe1(Level7* level, int elementKind, int elementX, int elementY)
    : ElementPipe(level, elementKind, elementX, elementY,
                  {&level->levelResources->pipe1, {-185.0f, 59.0f}, &level->levelResources->pipe1_fix, {-18.0f, 134.0f}, {2.0f, 152.0f}, 90.0f, {0.0f, 148.0f}, Level7Constants::STATE_PIPE_1_FIXED}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
