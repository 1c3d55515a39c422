/*
 * Supplies ElementPipe with the pictures, offsets and state id of the third pipe.
 */
#include "app/scenes/game/level7/elements/ElementPipe3.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The state id given here is also one of the three that ElementPipe4 checks before its key rises,
// so the two must stay matched.
ElementPipe3::ElementPipe3(Level7* level, int elementKind, int elementX, int elementY)
    : ElementPipe(level, elementKind, elementX, elementY,
                  {&level->levelResources->pipe3, {-60.0f, 360.0f}, &level->levelResources->pipe3_fix, {-22.0f, 406.0f}, {-17.0f, 415.0f}, -145.0f, {-8.0f, 419.0f}, Level7Constants::STATE_PIPE_3_FIXED}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
