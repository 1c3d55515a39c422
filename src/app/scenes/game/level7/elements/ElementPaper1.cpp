/*
 * Lets a finger peel a sheet by polling the touch in each update instead of waiting for a tap.
 * While the sheet is held, update() takes its frame from the length of the drag; after release the
 * same method lowers that frame step by step. redraw() shows whatever frame is current.
 */
#include "app/scenes/game/level7/elements/ElementPaper1.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;

ElementPaper1::ElementPaper1(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_PAPER, {-7, 384}, 28);
}

// Never claims a tap, since the drag is picked up in update().
bool ElementPaper1::hitTest(int /*hitX*/, int /*hitY*/) {
    return false;
}

void ElementPaper1::update() {
    const core::misc::GameAction& action = *game->gameAction;
    // A peel starts only while swipeAllowed is true and then holds it false until release, so one
    // drag does not serve two purposes.
    if (!dragged && action.touchDown && game->swipeAllowed) {
        const std::vector<int> hits =
            hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                                 static_cast<int>(std::trunc(action.currentPosition.y)), game->getDrawX(x), y);
        if (ElementParts::isHit(hits, HIT_PAPER)) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            game->swipeAllowed = false;
            dragged = true;
            startPosition = action.currentPosition;
        }
    }
    if (dragged) {
        if (action.touchDown) {
            // The smaller distance counts, so the drag must go both right and down: 25 right and
            // 40 down give 25, which is frame 2, and from 30 on it stays at 3.
            const float m = std::min(action.currentPosition.x - action.startPosition.x,
                                     action.currentPosition.y - action.startPosition.y);
            if (m > 0.0f) {
                paperFrame = std::min(LAST_FRAME, std::floor(m / DRAG_PER_FRAME));
                return;
            }
            // Back up or left of where it went down: the sheet keeps its peel while held.
            return;
        }
        // Release runs on to the fall below in this same update; from frame 3 it takes six updates
        // to lie flat.
        game->swipeAllowed = true;
        dragged = false;
    }
    paperFrame = std::max(0.0f, paperFrame - FALL_BACK);
}

void ElementPaper1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN || !resources->paper1) {
        return;
    }
    // The cast drops the half steps of the fall, so 2.5 still shows frame 2.
    resources->paper1->draw(canvas, static_cast<float>(game->getDrawX(x) - 60), static_cast<float>(y + 250),
                            static_cast<int>(paperFrame));
}

core::misc::Vector2 ElementPaper1::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_PAPER") {
        ElementParts::addMiddle(p, hitAreasList, HIT_PAPER);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
