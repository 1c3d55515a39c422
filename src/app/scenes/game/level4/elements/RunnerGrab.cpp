/*
 * Checks the game's current touch against one hit area, so elements can start a drag from update.
 */
#include "app/scenes/game/level4/elements/RunnerGrab.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

bool RunnerGrab::pressOn(const Game& game, const game::common::HitAreasList& areas, int hitId, int drawX, int drawY,
                         bool nearTouch) {
    const core::misc::GameAction* action = game.gameAction;
    // The null test must come first. swipeAllowed is false while ElementWheel holds its wheel, so
    // the same finger cannot grab a second thing.
    if (action == nullptr || !action->touchDown || !game.swipeAllowed || (nearTouch && !action->inTouchDistance())) {
        return false;
    }
    return game::common::ElementParts::isHit(
        areas.hitTest(static_cast<int>(action->currentPosition.x), static_cast<int>(action->currentPosition.y), drawX,
                      drawY),
        hitId);
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
