/*
 * Supplies ElementPipe with the pictures, offsets and state id of the second pipe.
 */
#include "app/scenes/game/level7/elements/ElementPipe2.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// Look keeps the addresses of the resource pointers, not the sprites, so levelResources must
// outlive the element. The steam is turned by 45 degrees.
ElementPipe2::ElementPipe2(Level7* level, int elementKind, int elementX, int elementY)
    : ElementPipe(level, elementKind, elementX, elementY,
                  {&level->levelResources->pipe2, {-94.0f, 59.0f}, &level->levelResources->pipe2_fix, {31.0f, 198.0f}, {56.0f, 221.0f}, 45.0f, {56.0f, 217.0f}, Level7Constants::STATE_PIPE_2_FIXED}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
