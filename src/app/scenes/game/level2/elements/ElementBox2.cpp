/*
 * Sets up the shared puzzle prop for the second chest and paints its body. The constructor only
 * passes data to ElementPuzzleProp; drawBody lays the base, the lid and then a small copy of the
 * puzzle's field over each other, so the balls end up on top of the lid.
 */
#include "app/scenes/game/level2/elements/ElementBox2.h"

#include <algorithm>

#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

using C = Level2Constants;
using ::com::velk::quillmoor::scenes::game::common::ElementParts;
using minigames::ModelBox2;

// The owner must already have its levelResources, since they are dereferenced here. The braced
// values are matched by position, so their order must follow the base class's parameter.
ElementBox2::ElementBox2(Level2* owner, int elementKind, int elementX, int elementY)
    : ElementPuzzleProp(owner, owner->modelBox2.get(), owner->levelResources->box2_top.get(), Release::JUMP,
                        {{{{-2, 515}, 66}},
                         "HIT_BOX",
                         {-4, 513},
                         C::DD_KEY_BOX2,
                         C::INVENTORY_KEY_BOX2,
                         C::STATE_BOX2_KEY_TAKEN,
                         C::MINI_GAME_BOX2,
                         -1.0f},
                        elementKind, elementX, elementY) {}

void ElementBox2::drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) {
    ElementParts::draw(canvas, resources->box2, dx - 79, dy + 494);
    itemBody->draw(canvas, dx - 79, dy + 447, 0);
    if (!resources->box2_balls) {
        return;
    }
    // A reference to the model's own field, so the miniature follows the puzzle without a copy.
    const auto& field = level->modelBox2->field;
    for (int i = 0; i < ModelBox2::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelBox2::FIELD_HEIGHT; ++j) {
            // Colours count from 1 but frames from 0. Clamping keeps the frame within the picture:
            // colour 1 gives frame 0, and a stray 0 gives frame 0 too.
            const int colour = std::clamp(field[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 1,
                                          ModelBox2::COLOURS);
            // Balls sit 7 apart, the first index across and the second down: field[2][1] lands at
            // dx - 2, dy + 499. Adding the lid's yOffset keeps them on it as it jumps.
            resources->box2_balls->draw(canvas, dx - 16 + 7.0f * static_cast<float>(i),
                                        dy + 492 + 7.0f * static_cast<float>(j) + itemBody->yOffset, colour - 1);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
