/*
 * Draws one picture on the main layer at the element's scrolled position, less its left shift, and
 * ignores calls for other layers.
 */
#include "app/scenes/game/level7/elements/ElementWallPicture.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The sprite is kept as a reference to the caller's unique_ptr, not to the picture, so that
// pointer object must outlive the element.
ElementWallPicture::ElementWallPicture(Level7* level, int elementKind, int elementX, int elementY,
                                       const std::unique_ptr<core::graphics::SimpleSprite>& picture, int shift)
    : SElement(elementKind, elementX, elementY), game(level->game), sprite(picture), leftShift(shift) {}

void ElementWallPicture::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    game::common::ElementParts::draw(canvas, sprite, static_cast<float>(game->getDrawX(x) - leftShift),
                                     static_cast<float>(y));
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
