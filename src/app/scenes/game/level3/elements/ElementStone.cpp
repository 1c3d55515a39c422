/*
 * Rolls the stone along the level when tapped and draws it onto the button when it comes close.
 * The position lives in the shared ModelStone: ElementStoneStart sets stoneX and reports the
 * landing, ElementStoneEnd publishes buttonDrawX, and this element writes stoneDrawX and completes
 * the puzzle. The inherited x mirrors model->stoneX and must be refreshed after each change to it.
 */
#include "app/scenes/game/level3/elements/ElementStone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;

ElementStone::ElementStone(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelStone.get()) {
    hitAreasList.add(HIT_STONE, {2, 457}, 143);
    // Built without a sprite: it supplies just the jump offsets that redraw() adds to the stone.
    itemStone = std::make_unique<ItemInteractive>(nullptr);
    x = model->stoneX;
    stoneSearched = model->stoneSearched;
}

ElementStone::~ElementStone() = default;

bool ElementStone::hitTest(int hitX, int hitY) {
    if (!stoneSearched || model->gameCompleted) {
        return false;
    }
    const int drawX = game->getDrawX(x);
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_STONE)) {
        return false;
    }
    // A tap on a rolling stone is consumed but neither restarts the roll nor turns it round.
    if (hitTime > 0) {
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::stoneDrop);
    hitTime = ROLL_TIME;
    // A tap right of the middle rolls left; a tap left of it, or exactly on it, rolls right.
    hitDir = hitX > drawX ? -1 : 1;
    itemStone->jump();
    return true;
}

void ElementStone::update() {
    // Picks up the landing reported by ElementStoneStart::update() and moves this element to the
    // spot stored there.
    if (!stoneSearched && model->stoneSearched) {
        stoneSearched = true;
        x = model->stoneX;
        itemStone->jump();
    }
    if (hitTime > 0) {
        // Completion cuts the roll short: this update still makes its step of 5, then the position
        // is saved. A full roll turns the stone by 120.
        hitTime = model->gameCompleted ? 0 : hitTime - 1;
        model->stoneX += ROLL_STEP * hitDir;
        model->stoneRotation += 2.0f * static_cast<float>(hitDir);
        x = model->stoneX;
        if (hitTime == 0) {
            model->savePosition();
        }
    }
    if (!model->gameCompleted) {
        // Screen positions are compared, as they take the wrapping into account. The stone's is
        // the one stored at the end of the previous update.
        const int gap = model->buttonDrawX - model->stoneDrawX;
        const int d = std::min(100, std::abs(gap));
        // The lift starts before the pull does: 0 at a distance of 100 or more, -18 at 40 and -30
        // right at the button.
        stoneY = static_cast<float>(100 - d) * -0.3f;
        if (d < PULL_RANGE) {
            // A gap of 40 pulls by 8, a gap of 12 by 2.
            int pull = static_cast<int>(std::trunc(static_cast<float>(gap) * 0.2f));
            // A fifth of a gap under 5 truncates to nothing: the last units are taken one at a time.
            if (pull == 0 && gap != 0) {
                pull = gap > 0 ? 1 : -1;
            }
            model->stoneX += pull;
            x = model->stoneX;
            // d was measured before this pull. With the view still and no roll under way, a gap of
            // 2 shrinks to 1, and the next update closes it and completes the puzzle.
            if (d < 2) {
                model->setGameComplete();
            }
        }
    }
    model->stoneDrawX = game->getDrawX(x);
    itemStone->update();
}

void ElementStone::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    // After completion ElementStoneEnd draws the stone, so drawing it here too would show it
    // twice.
    if (layerId != common::ILevel::LAYER_MAIN || !stoneSearched || model->gameCompleted) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // The shadow takes no jump offset and no lift, so it stays on the ground while the stone hops.
    if (resources->stone_shadow) {
        resources->stone_shadow->draw(canvas, b, top + 598.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
    if (resources->stone) {
        resources->stone->draw(canvas, b + itemStone->xOffset, top + 460.0f + itemStone->yOffset + stoneY, 0,
                               {1.0f, 1.0f}, model->stoneRotation, {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementStone::getPosition(const std::string& id) {
    // Until the stone has landed the element still stands where it was built; the model already knows
    // where it will come down.
    const int at = stoneSearched ? x : model->stoneX;
    core::misc::Vector2 point{static_cast<float>(at), static_cast<float>(y)};
    if (id == "HIT_STONE") {
        ElementParts::addMiddle(point, hitAreasList, HIT_STONE);
        point.y -= 100.0f;
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
