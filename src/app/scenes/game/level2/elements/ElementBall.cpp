/*
 * Configures a puzzle prop with the ball's model, sprite, hit area, key ids and state slots, and
 * adds the drawing of its body; the rest of its behaviour is inherited from ElementPuzzleProp.
 */
#include "app/scenes/game/level2/elements/ElementBall.h"

#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

using C = Level2Constants;
using ::com::velk::quillmoor::scenes::game::common::ElementParts;

// The level's modelBall and levelResources must already exist here, as both are read through the
// owner before the base is built.
ElementBall::ElementBall(Level2* owner, int elementKind, int elementX, int elementY)
    : ElementPuzzleProp(owner, owner->modelBall.get(), owner->levelResources->ball.get(), Release::SHAKE,
                        {{{{3, 518}, 61}},
                         "HIT_BALL",
                         {0, 533},
                         C::DD_KEY_BALL,
                         C::INVENTORY_KEY_BALL,
                         C::STATE_BALL_KEY_TAKEN,
                         C::MINI_GAME_BALL,
                         1.0f,
                         -5.0f},
                        elementKind, elementX, elementY) {}

// The shadow is drawn directly at its place and not through itemBody, so it stays put while the
// ball moves over it.
void ElementBall::drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) {
    ElementParts::draw(canvas, resources->ball_shadow, dx - 64, dy + 545);
    itemBody->draw(canvas, dx - 69, dy + 450, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
