/*
 * Turns touch movement into a rotation angle for the maze model, then draws the maze, its ball,
 * the gears and the chains from that one angle. update() polls the touch itself, so hitTest() is
 * left with just the dropped prize. Rotation, ball and completion flag live in ModelMaze, reached
 * through a pointer taken from the level; this class adds the state of the current drag. The base
 * class runs the prize and is given the completion flag at construction and again on each
 * update().
 */
#include "app/scenes/game/level3/elements/ElementMaze.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/DragTurn.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/physics/PhysicsBall.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using core::misc::Common;
using C = Level3Constants;

// The level's modelMaze must exist by now: its completion flag is read for the base class, and the
// raw pointer kept here does not own it.
ElementMaze::ElementMaze(Level3* owner, int elementKind, int elementX, int elementY)
    : SElementPrize(owner, elementKind, elementX, elementY,
                    {315.0f, C::INVENTORY_KEY_MAZE, C::STATE_MAZE_KEY_TAKEN, C::DD_KEY_MAZE},
                    owner->modelMaze->gameCompleted),
      model(owner->modelMaze.get()) {
    // Both circles are relative to the element's draw position. In this class the help circle
    // serves getPosition(), not taps.
    hitAreasList.add(HIT_HELP, {2, 440}, 18);
    hitAreasList.add(HIT_MAZE, {0, 289}, 166);
}

ElementMaze::~ElementMaze() = default;

bool ElementMaze::hitTest(int hitX, int hitY) {
    return takePrize(hitX, hitY);
}

void ElementMaze::update() {
    const int b = game->getDrawX(x);
    const core::misc::GameAction& action = *game->gameAction;
    // This runs before the completion check below, so a maze solved in this frame reaches the
    // prize code on the next one.
    updatePrize(model->gameCompleted);
    // The current touch position is tested, not the start, so a finger that slides into the circle
    // while down also begins a drag.
    if (!dragged && !model->gameCompleted && action.touchDown) {
        const std::vector<int> hits =
            hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                                 static_cast<int>(std::trunc(action.currentPosition.y)), b, y);
        if (ElementParts::isHit(hits, HIT_MAZE)) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            // Swiping stays off for the whole drag, or the same movement could also count as a
            // swipe.
            game->swipeAllowed = false;
            dragged = true;
            startRotation = model->rotation;
        }
    }
    if (dragged) {
        // Release is handled even if the maze was solved during the drag; otherwise swiping would
        // stay off and the final rotation would not be saved here.
        if (!action.touchDown) {
            game->swipeAllowed = true;
            dragged = false;
            model->saveState();
        } else if (!model->gameCompleted) {
            const core::misc::Vector2 centre{static_cast<float>(b + TURN_X), static_cast<float>(TURN_Y)};
            const float m = game::common::DragTurn::halfWayTo(model->rotation, startRotation, centre,
                                                              action.startPosition, action.currentPosition);
            model->setRotation(m);
        }
    }
    // Checked with or without a drag. Once the flag is set the block is skipped, so the sound
    // plays once.
    if (!model->gameCompleted) {
        model->checkGameComplete();
        if (model->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::complete);
        }
    }
}

void ElementMaze::drawChains(core::graphics::GameCanvas& canvas, float bx, float top, float shiftX, int direction) {
    const core::graphics::SimpleSprite* chain = resources->maze_chain.get();
    if (chain == nullptr || chain->getHeight() <= 0) {
        // Without a chain picture there is no cycle to run through.
        return;
    }
    const int h = chain->getHeight();
    const int turned = static_cast<int>(std::trunc(model->rotation)) * direction;
    // The offset wraps at the picture's height, so two copies stacked end to end look like one
    // endless chain. With a height of 40, rotation 50.7 and direction 1, the angle is cut to 50
    // and wraps to 10, putting the copies at top - 2 and top + 38.
    const float c = top + static_cast<float>(Common::mod(turned, h) + 28 - h);
    chain->draw(canvas, bx + shiftX, c, 0);
    chain->draw(canvas, bx + shiftX, c + static_cast<float>(h), 0);
}

void ElementMaze::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        drawPrize(canvas);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float m = model->rotation;
    drawChains(canvas, b, top, 47.0f, 1);
    drawChains(canvas, b, top, -87.0f, -1);
    if (resources->maze_gear) {
        // The two gears turn opposite ways, as the two chains do.
        resources->maze_gear->draw(canvas, b + 81.0f, top, 0, {1.0f, 1.0f}, m, {0.5f, 0.5f});
        resources->maze_gear->draw(canvas, b - 89.0f, top, 0, {1.0f, 1.0f}, -m, {0.5f, 0.5f});
    }
    if (resources->maze_bg) {
        resources->maze_bg->draw(canvas, b, top + 290.0f, 0, {1.0f, 1.0f}, m, {0.5f, 0.5f});
    }
    if (resources->maze_ball) {
        const core::physics::PhysicsBall& ball = model->getBall();
        // The ball's view position is in the maze's own unturned frame, so it is rotated by the
        // maze angle, converted from degrees to radians, to stay in its corridor.
        const core::misc::Vector2 at = Common::rotatePoint(ball.viewX, ball.viewY, m * std::numbers::pi_v<float> / 180.0f);
        resources->maze_ball->draw(canvas, b + at.x, top + 290.0f + at.y, 0, {1.0f, 1.0f}, ball.angle, {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementMaze::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // The prize's ids are tried first; an id that nobody knows yields the element's place.
    if (prizePoint(id, point)) {
        return point;
    }
    if (id == "HIT_MAZE") {
        ElementParts::addMiddle(point, hitAreasList, HIT_MAZE);
    } else if (id == "HIT_HELP") {
        ElementParts::addMiddle(point, hitAreasList, HIT_HELP);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
