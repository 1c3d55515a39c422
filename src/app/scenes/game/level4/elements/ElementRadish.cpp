/*
 * Lets the player drag a root out of the ground. The work is done in update, which reads the
 * game's current touch: a press on the root starts the drag, the finger's upward movement sets
 * radishY, and passing OUT_LIFT puts the radish in the inventory and saves it. While dragged is
 * true panorama swiping is off, so each way out of the drag has to turn swipeAllowed on again.
 */
#include "app/scenes/game/level4/elements/ElementRadish.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/elements/RunnerGrab.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using C = Level4Constants;

ElementRadish::ElementRadish(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      radishTaken(game->getState(C::STATE_RADISH_TAKEN) == 1) {
    hitAreasList.add(HIT_RADISH, {-1, 534}, 37);
}

// Taps are always refused here, since update finds the press by itself.
bool ElementRadish::hitTest(int, int) {
    return false;
}

void ElementRadish::update() {
    core::misc::GameAction* action = game->gameAction;
    if (!radishTaken && !dragged && RunnerGrab::pressOn(*game, hitAreasList, HIT_RADISH, game->getDrawX(x), y, false)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        dragged = true;
    }
    if (dragged && action != nullptr && action->touchDown) {
        // Measured from where the press began and capped at 0, so a downward drag cannot push the
        // root deeper.
        radishY = std::min(action->currentPosition.y - action->startPosition.y, 0.0f);
        // The test is strict: a lift of exactly 100 still holds, 101 comes out.
        if (radishY < OUT_LIFT) {
            radishTaken = true;
            dragged = false;
            game->swipeAllowed = true;
            // The release must not fling the panorama.
            action->startPosition.x = action->currentPosition.x;
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            game->inventory->addItem(C::INVENTORY_RADISH);
            game->setState(C::STATE_RADISH_TAKEN, 1);
            game->saveState(true);
        }
        return;
    }
    // Reached when the touch has ended or there is no action at all, as the branch above returns
    // while the finger is down.
    if (dragged) {
        game->swipeAllowed = true;
        dragged = false;
    }
    if (!radishTaken && radishY < 0.0f) {
        // Sinking begins in the same update as the release; from -50 the root goes to -35, -20, -5
        // and then 0, where min stops it from overshooting.
        radishY = std::min(0.0f, radishY + SINK_STEP);
    }
}

void ElementRadish::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (!radishTaken) {
        // Its leaves stand above the ground, where the root's top shows.
        ElementParts::draw(canvas, resources->radish_leaves, dx - 32, dy + 465 + radishY);
        ElementParts::draw(canvas, resources->radish, dx - 40, dy + 499 + radishY);
    }
    // Drawn last and even after the radish is gone, so it covers the lower part of the root while
    // that is in the ground.
    ElementParts::draw(canvas, resources->radish_overlay, dx - 41, dy + 551);
}

core::misc::Vector2 ElementRadish::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_RADISH") {
        ElementParts::addMiddle(point, hitAreasList, HIT_RADISH);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
