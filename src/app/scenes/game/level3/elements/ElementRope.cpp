/*
 * Lets the player pull a rope by dragging and drops a paper the first time the pull reaches its
 * limit. update() runs the grab, drag and release, with ropeY holding the current pull; hitTest()
 * deals with taps on the paper, which open a mini-game. The drop is written to the game state, and
 * the constructor reads it back so that the paper is restored without a second drop. While the
 * rope is held, game->swipeAllowed stays false.
 */
#include "app/scenes/game/level3/elements/ElementRope.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using C = Level3Constants;

ElementRope::ElementRope(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // This circle stays where it is while the rope moves; it matters just for the grab, since a
    // drag goes on wherever the finger is.
    hitAreasList.add(HIT_ROPE, {0, 73}, 32);
    itemCode = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 0.0f, 10.0f, 630.0f, -1.0f, 3.0f);
    codeSearched = game->getState(C::STATE_ABACUS_CODE_SEARCHED) == 1;
    if (codeSearched) {
        itemCode->setActiveFast();
    }
}

ElementRope::~ElementRope() = default;

// Halves the pull per update, so 120 goes to 60, 30, 15. It also advances the paper, because
// update() returns right after calling it; the paper thus moves once per update on all paths.
void ElementRope::springBack() {
    ropeY -= ropeY * 0.5f;
    itemCode->update();
}

void ElementRope::update() {
    const core::misc::GameAction& action = *game->gameAction;
    if (!dragged) {
        const core::misc::Vector2 at = action.currentPosition;
        const std::vector<int> hits = hitAreasList.hitTest(static_cast<int>(std::trunc(at.x)),
                                                           static_cast<int>(std::trunc(at.y)), game->getDrawX(x), y);
        // The grab needs swiping to be free, so a finger already claimed by another element cannot
        // take the rope as well.
        if (!action.touchDown || !game->swipeAllowed || !ElementParts::isHit(hits, HIT_ROPE)) {
            springBack();
            return;
        }
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        dragged = true;
    }
    if (!action.touchDown) {
        // ropeY still holds the pull from the last drag update here; springBack() must come after
        // this test, as it would halve the value first.
        if (ropeY > SWISH_PULL) {
            ElementParts::playSound(*game, &managers::GameSounds::swap1);
        }
        game->swipeAllowed = true;
        dragged = false;
        springBack();
        return;
    }
    // Only the lower limit of the screen movement is capped: a drag from y 80 to 230 gives 150,
    // cut to 120, while moving up gives a negative pull and lifts the rope.
    ropeY = std::min(MAX_PULL, action.currentPosition.y - action.startPosition.y);
    // The exact float comparison works because std::min returns MAX_PULL itself when the cap
    // applies. codeSearched keeps later full pulls from dropping the paper again.
    if (ropeY == MAX_PULL && !codeSearched) {
        codeSearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        itemCode->setActive(true);
        game->setState(C::STATE_ABACUS_CODE_SEARCHED, 1);
        game->saveState(true);
    }
    itemCode->update();
}

bool ElementRope::hitTest(int hitX, int hitY) {
    if (!itemCode->hitTest(hitX, hitY, game->getDrawX(x), y)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    // The paper is not used up: nothing here changes itemCode or codeSearched, so it can be tapped
    // again.
    level->miniGames->openGame(C::MINI_GAME_PAPER_CODE);
    return true;
}

void ElementRope::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_MAIN) {
        ElementParts::draw(canvas, resources->code_rope, b - 16.0f, top - 130.0f + ropeY);
    } else if (layerId == common::ILevel::LAYER_FRONT) {
        itemCode->draw(canvas, b, top, C::DD_CODE);
    }
}

core::misc::Vector2 ElementRope::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "itemCode") {
        ElementParts::addDropPoint(point, *itemCode);
    } else {
        ElementParts::addMiddle(point, hitAreasList, id == "HIT_ROPE" ? HIT_ROPE : -1);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
