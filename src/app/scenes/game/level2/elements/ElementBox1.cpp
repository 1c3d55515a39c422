/*
 * Sets up the shared puzzle prop for the first chest and paints its body. The constructor only
 * passes data to ElementPuzzleProp; drawBody layers the base, the lid and the parts placed so far,
 * which it reads from the puzzle's model.
 */
#include "app/scenes/game/level2/elements/ElementBox1.h"

#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

using C = Level2Constants;
using ::com::velk::quillmoor::scenes::game::common::ElementParts;

// The owner must already have its levelResources, since they are dereferenced here. The braced
// values are matched by position, so their order must follow the base class's parameter.
ElementBox1::ElementBox1(Level2* owner, int elementKind, int elementX, int elementY)
    : ElementPuzzleProp(owner, owner->modelBox1.get(), owner->levelResources->box1_top.get(), Release::JUMP,
                        {{{{2, 510}, 72}},
                         "HIT_BOX",
                         {0, 501},
                         C::DD_KEY_BOX1,
                         C::INVENTORY_KEY_BOX1,
                         C::STATE_BOX1_KEY_TAKEN,
                         C::MINI_GAME_BOX1},
                        elementKind, elementX, elementY) {}

void ElementBox1::drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) {
    ElementParts::draw(canvas, resources->box1, dx - 79, dy + 471);
    itemBody->draw(canvas, dx - 78, dy + 432, 0);
    // Without the part picture the chest is still drawn, only with a bare lid.
    if (!resources->box1_part) {
        return;
    }
    // Read from the model at each draw, so there is no second copy to keep in step with the
    // puzzle.
    const auto& parts = level->modelBox1->state;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // The index sets the angle, so an empty slot leaves a gap: with only parts 0 and 2 in,
        // they stand at 0 and 90 degrees.
        if (parts[p]) {
            // Turned about a point below the picture, the placed parts form a ring on the lid.
            resources->box1_part->draw(canvas, dx + 2, 488 + itemBody->yOffset, 0, {1.0f, 1.0f},
                                       45.0f * static_cast<float>(p), {0.5f, 2.8f});
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
