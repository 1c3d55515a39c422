/*
 * Draws a fixed strip of bricks on the main layer and keeps no state of its own beyond the game
 * and resource pointers.
 */
#include "app/scenes/game/level3/elements/ElementBrickLines.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

ElementBrickLines::ElementBrickLines(Level3* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {}

void ElementBrickLines::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId == common::ILevel::LAYER_MAIN) {
        // The horizontal position goes through getDrawX on each redraw, so the strip follows the
        // same mapping as the other elements; the offsets place the picture relative to the
        // element's origin.
        common::ElementParts::draw(canvas, resources->brick_lines, static_cast<float>(game->getDrawX(x)) - 52.0f,
                                   static_cast<float>(y) - 23.0f);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
