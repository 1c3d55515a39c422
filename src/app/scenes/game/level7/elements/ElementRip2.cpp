/*
 * Builds the low gravestone by passing the ElementRip base the address of its picture's resource
 * slot and three fixed numbers; it adds no behaviour of its own.
 */
#include "app/scenes/game/level7/elements/ElementRip2.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

ElementRip2::ElementRip2(Level7* level, int elementKind, int elementX, int elementY, int ripId)
    : ElementRip(level, elementKind, elementX, elementY, ripId, {&level->levelResources->tree_rip2, -72, 483, 41}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
