/*
 * Supplies ElementRip with the picture, offsets and tap radius of one gravestone.
 */
#include "app/scenes/game/level7/elements/ElementRip1.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The radius of 50 around (-1, 525) reaches from 475 to 575 below y.
ElementRip1::ElementRip1(Level7* level, int elementKind, int elementX, int elementY, int ripId)
    : ElementRip(level, elementKind, elementX, elementY, ripId, {&level->levelResources->tree_rip1, -74, 467, 50}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
