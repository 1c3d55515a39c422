/*
 * Lets the player turn a floating mine with a finger and press its buttons; when the model reports
 * completion the mine blows up and leaves a key. Taps reach hitTest, but the turn is read from
 * game->gameAction in updateTurn, which update calls. While a turn lasts, swipeAllowed is held
 * false so that the panorama does not scroll as well. The model keeps the rotation in degrees and
 * the button states; mineRotation is its copy in radians, from which the buttons and their tap
 * areas are placed.
 */
#include "app/scenes/game/level6/elements/ElementMine.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/DragTurn.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/common/Afloat.h"
#include "app/scenes/game/level6/minigames/ModelMine.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;
using common::Afloat;
using M = minigames::ModelMine;

namespace {
// Multiplying by it turns radians into degrees, dividing does the reverse: a rotation of 90
// becomes about 1.571.
constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
} // namespace

ElementMine::ElementMine(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner), model(owner->modelMine.get()),
      resources(owner->levelResources.get()),
      itemKey(owner->levelResources->dd_items.get(), -2.0f, 585.0f, 590.0f, 1.0f, -6.0f) {
    explosionAnimation.frameSpeed = 0.3f;
    // The owner has to create modelMine before this element, since it is read here without a null
    // check.
    keySearched = model->gameCompleted;
    keyTaken = game->getState(C::STATE_KEY_MINE_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
    // Has to come before the loop below, as buttonCentre places the circles by mineRotation.
    mineRotation = model->rotation / DEGREES;
    hitAreasList.add(HIT_MINE, {0.0f, CENTRE_Y}, BODY_RADIUS);
    for (int k = 0; k < M::BUTTONS_COUNT; ++k) {
        hitAreasList.add(HIT_BUTTON + k, buttonCentre(k), BUTTON_RADIUS);
    }
}

float ElementMine::buttonAngle(int k) const {
    return 2.0f * std::numbers::pi_v<float> / static_cast<float>(M::BUTTONS_COUNT) * static_cast<float>(k) +
           mineRotation;
}

// Relative to the element, with y growing downwards: at a rotation of 90 degrees button 0 lies
// straight below the centre. The bobbing is included, so a result holds for the current yOffset.
core::misc::Vector2 ElementMine::buttonCentre(int k) const {
    const float t = buttonAngle(k);
    return {BUTTON_CIRCLES_RADIUS * std::cos(t), CENTRE_Y + yOffset + BUTTON_CIRCLES_RADIUS * std::sin(t)};
}

bool ElementMine::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (Afloat::hitTest(itemKey, hitX, hitY, drawX, y, keyOffset())) {
        keyTaken = true;
        game->swipeAllowed = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_MINE, C::STATE_KEY_MINE_TAKEN);
        return true;
    }
    const core::misc::GameAction* action = game->gameAction;
    // A finger that has moved MAX_PRESS_MOVE or more is taken for a drag and presses no button.
    // After the explosion the buttons are dead, though their areas stay in the list.
    if (hitY > LOWEST_PRESS || keySearched || (action != nullptr && action->touchDistance() >= MAX_PRESS_MOVE)) {
        return false;
    }
    for (int id : hitAreasList.hitTest(hitX, hitY, drawX, y)) {
        // The body's own area is skipped, or it could swallow a press on a button lying over it.
        if (id < HIT_BUTTON || id >= HIT_BUTTON + M::BUTTONS_COUNT) {
            continue;
        }
        int& state = model->buttonStates[static_cast<std::size_t>(id - HIT_BUTTON)];
        // A button already pressed still uses up the tap. Completion is checked before saving, so
        // that the save can hold it too.
        if (state == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            state = 1;
            model->checkGameComplete();
            model->saveState();
        }
        return true;
    }
    return false;
}

// Runs every frame and keeps the turn's progress in dragged: begun on the body, followed while the
// finger is down, and saved once on release, not at each step.
void ElementMine::updateTurn(int drawX) {
    const core::misc::GameAction* action = game->gameAction;
    const bool touchDown = action != nullptr && action->touchDown;
    const core::misc::Vector2 centre{static_cast<float>(drawX), static_cast<float>(y) + CENTRE_Y + yOffset};
    auto onBody = [&](core::misc::Vector2 p) {
        return ElementParts::isHit(hitAreasList.hitTest(static_cast<int>(p.x), static_cast<int>(p.y), drawX, y),
                                   HIT_MINE);
    };
    // Only a press that began on the mine turns it, and only while no one else holds the finger: a
    // swipe of the panorama passing over it keeps scrolling.
    if (!dragged && !keySearched && touchDown && game->swipeAllowed && onBody(action->startPosition) &&
        onBody(action->currentPosition)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        dragged = true;
        startRotation = model->rotation;
        // The turn is measured about where the mine stood at the press: its bobbing would turn it
        // under a finger held still, and turn the same drag by another angle at every swell.
        turnCentre = centre;
    }
    if (!dragged) {
        return;
    }
    if (!touchDown) {
        // Also after the mine has blown up under the finger: the panorama is given back.
        game->swipeAllowed = true;
        dragged = false;
        model->saveState();
        return;
    }
    if (keySearched) {
        return;
    }
    model->rotation = game::common::DragTurn::halfWayTo(model->rotation, startRotation, turnCentre,
                                                        action->startPosition, action->currentPosition);
    // Both forms are updated together: redraw turns the body by model->rotation and the buttons by
    // mineRotation, and they would come apart otherwise.
    mineRotation = model->rotation / DEGREES;
}

void ElementMine::update() {
    animationTime += BOB_SPEED;
    yOffset = 10.0f * std::cos(animationTime);
    const int drawX = game->getDrawX(x);
    // Taken before the explosion check, so on the frame of the blast it is still true and the
    // areas are placed one last time; updateTurn reads keySearched instead and already stops
    // turning.
    const bool intact = !keySearched;
    if (intact && model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::explosion);
        ElementParts::releaseKey(*game, itemKey);
        mineExploded = true;
        keySearched = true;
    }
    if (intact) {
        hitAreasList.replace(HIT_MINE, {0.0f, CENTRE_Y + yOffset}, BODY_RADIUS, 0);
    }
    // The order matters: updateTurn tests the finger against the body's area placed just above,
    // and may change mineRotation, from which the button areas below are placed.
    updateTurn(drawX);
    if (intact) {
        for (int k = 0; k < M::BUTTONS_COUNT; ++k) {
            hitAreasList.replace(HIT_BUTTON + k, buttonCentre(k), BUTTON_RADIUS, 0);
        }
    }
    if (mineExploded) {
        explosionAnimation.updateFramesInc(true);
    }
    itemKey.update();
}

void ElementMine::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, b, static_cast<float>(y) + keyOffset(), C::DD_KEY_MINE);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float cy = static_cast<float>(y) + CENTRE_Y + yOffset;
    const Level6Resources& r = *resources;
    if (!keySearched) {
        if (r.mine_base) {
            r.mine_base->draw(canvas, b, cy, 0, {1.0f, 1.0f}, model->rotation, {0.5f, 0.5f});
        }
        if (r.mine_button) {
            for (int k = 0; k < M::BUTTONS_COUNT; ++k) {
                // The picture turns with its place on the rim: at the top, where t is -90 degrees,
                // it is drawn unturned, and at the right, where t is 0, it is turned by 90.
                const float t = buttonAngle(k);
                r.mine_button->draw(canvas, b + BUTTONS_RADIUS * std::cos(t), cy + BUTTONS_RADIUS * std::sin(t),
                                    model->buttonStates[static_cast<std::size_t>(k)], {1.0f, 1.0f}, t * DEGREES + 90.0f,
                                    {0.5f, 1.0f});
            }
        }
    } else if (mineExploded && r.explosion && explosionAnimation.currentFrame < EXPLOSION_FRAMES) {
        // The blast plays once: the counter stops one past the last picture.
        r.explosion->draw(canvas, b - 75.0f, static_cast<float>(y) + 500.0f + yOffset,
                          explosionAnimation.currentFrame);
    }
}

core::misc::Vector2 ElementMine::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_MINE") {
        ElementParts::addMiddle(p, hitAreasList, HIT_MINE);
        p.y -= 60.0f;
    } else if (id == "itemKey") {
        const core::misc::Vector2 key = Afloat::tapPoint(itemKey, keyOffset());
        p.x += key.x;
        p.y += key.y;
    }
    return p;
}

// hitTest, redraw and getPosition share this offset, so the key is tapped where it floats.
float ElementMine::keyOffset() const {
    return Afloat::offset(level->waterOffset, animationTime);
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
