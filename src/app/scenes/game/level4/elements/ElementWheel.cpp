/*
 * Lets the wheel be driven in one of three ways per update: by the runner once the model says it
 * is placed, by a finger holding it, or by its own fading spin. Presses and releases are read from
 * the game's current touch in update, while hitTest handles taps on the dropped key and on the
 * running runner. The model shares the runner's dragged and placed flags with this element, and
 * swipeAllowed keeps the panorama still during a hold. Lamp and key follow from two countdowns,
 * and redraw only reads the results.
 */
#include "app/scenes/game/level4/elements/ElementWheel.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/common/AnimationRunner.h"
#include "app/scenes/game/level4/elements/RunnerGrab.h"
#include "app/scenes/game/level4/minigames/ModelRunner.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "app/scenes/game/common/Inventory.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using C = Level4Constants;

namespace {
constexpr core::misc::Vector2 WHEEL_CENTRE{-62, 388};
constexpr float FREE_SPIN_DAMPING = 0.9f;
} // namespace

// Members are set in the order the class declares them, so game, resources and model must stay
// ahead of keySearched, keyTaken and itemKey. A runner already in the wheel counts as a key
// already dropped, even if the earlier countdown had not run out.
ElementWheel::ElementWheel(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelRunner.get()), keySearched(model->wheelRunnerPlaced),
      keyTaken(game->getState(C::STATE_WHEEL_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 127.0f, 389.0f, 630.0f, 1.0f, -3.0f) {
    hitAreasList.add(HIT_WHEEL, WHEEL_CENTRE, 140);
    characterAnimation = std::make_unique<common::AnimationRunner>(game);
    if (resources->runnerAnimationLoader) {
        resources->runnerAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    characterAnimation->setIdleAnimation("run");
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

// Defined here, where AnimationRunner is a complete type, because the unique_ptr has to delete it.
ElementWheel::~ElementWheel() = default;

// Gives degrees from -180 to 180, growing clockwise as y grows downwards. The drawn x is used
// because touches are in canvas coordinates.
float ElementWheel::touchAngle(float touchX, float touchY) const {
    const float cx = static_cast<float>(game->getDrawX(x)) + WHEEL_CENTRE.x;
    return std::atan2(touchY - WHEEL_CENTRE.y, touchX - cx) * 180.0f / 3.14159265f;
}

bool ElementWheel::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_WHEEL, C::STATE_WHEEL_KEY_TAKEN);
        return true;
    }
    // Without the runner a tap is refused with false; turning by hand is handled in update.
    if (model->wheelRunnerPlaced && ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_WHEEL)) {
        ElementParts::playSound(*game, &managers::GameSounds::dino2);
        characterAnimation->mouthTime = 25;
        return true;
    }
    return false;
}

void ElementWheel::update() {
    const core::misc::GameAction* action = game->gameAction;
    const bool fingerDown = action != nullptr && action->touchDown;
    const int drawX = game->getDrawX(x);
    // A dragged runner with no finger down means it was let go in this update; the last touch
    // position tells whether that was over the wheel.
    if (model->runnerDragged && !fingerDown && action != nullptr &&
        ElementParts::isHit(hitAreasList.hitTest(static_cast<int>(action->currentPosition.x),
                                                 static_cast<int>(action->currentPosition.y), drawX, y),
                            HIT_WHEEL)) {
        game->swipeAllowed = true;
        dropKeyTime = DROP_KEY_TIME;
        ElementParts::playSound(*game, &managers::GameSounds::dino2);
        characterAnimation->mouthTime = 25;
        model->placeRunnerToWheel();
    }
    if (model->wheelRunnerPlaced) {
        wheelRotation += 5.0f;
        characterAnimation->update();
        if (dropKeyTime > 0) {
            // Restarting at 20 once the value is down to 9 keeps the lamp between 19 and 9 after
            // the decrement below, a blink that repeats every 11 updates.
            if (lampTime <= 9) {
                lampTime = 20;
            }
            dropKeyTime -= 1;
            if (dropKeyTime == 0) {
                keySearched = true;
                ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
                itemKey.setActive(true);
            }
        }
        // Also true when the runner was already placed at construction, as dropKeyTime starts at
        // 0. Set to 50 again each update, the lamp stays at 49 and shows a steady frame 1.
        if (dropKeyTime <= 0) {
            lampTime = 50;
        }
    } else if (!wheelDragged && !model->runnerDragged &&
               RunnerGrab::pressOn(*game, hitAreasList, HIT_WHEEL, drawX, y, false)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        // Stops the panorama moving with the finger, and makes RunnerGrab::pressOn refuse other
        // grabs until the release below sets it back.
        game->swipeAllowed = false;
        wheelDragged = true;
        // Keeps the offset between wheel and finger so the wheel does not jump when grabbed:
        // rotation 30 with the finger at 50 stores -20, and a finger moved to 70 then gives 50.
        wheelStartRotation = wheelRotation - touchAngle(action->currentPosition.x, action->currentPosition.y);
    } else if (wheelDragged && fingerDown) {
        const float angle = wheelStartRotation + touchAngle(action->currentPosition.x, action->currentPosition.y);
        if (angle != wheelRotation) {
            // The sign is opposite to the turn because the free spin subtracts the speed: going
            // from 30 to 50 stores -5, and the next free step gives 55.
            wheelRotationSpeed = wheelRotation > angle ? 5.0f : -5.0f;
            wheelRotation = angle;
            if (lampTime <= 9) {
                lampTime = 20;
            }
        }
    } else if (wheelDragged) {
        game->swipeAllowed = true;
        wheelDragged = false;
    } else {
        // Let go, the wheel runs on the way it was turned and slows down.
        wheelRotation -= wheelRotationSpeed;
        // From a speed of 5 the steps are 5, 4.5, 4.05 and so on, about 50 degrees in total.
        wheelRotationSpeed *= FREE_SPIN_DAMPING;
    }
    if (lampTime > 0) {
        lampTime -= 1;
    }
    itemKey.update();
}

void ElementWheel::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_WHEEL);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    if (r.wheel_lamp) {
        // Up to 20 the frame changes every three counts: 17 to 15 give frame 1, 14 to 12 give
        // frame 0. At rest, 0 gives frame 0.
        r.wheel_lamp->draw(canvas, dx + 108, dy + 349, lampTime <= 20 ? (lampTime / 3) % 2 : 1);
    }
    ElementParts::draw(canvas, r.wheel_base, dx - 174, dy + 372);
    if (r.wheel_inner) {
        r.wheel_inner->draw(canvas, dx - 59, dy + 384, 0, {1.0f, 1.0f}, wheelRotation, {0.5f, 0.5f});
    }
    // Drawn between the inner and outer wheel pictures, so the runner appears inside; both
    // pictures share one rotation and turn together.
    if (model->wheelRunnerPlaced) {
        characterAnimation->draw(canvas, dx - 69, dy + 518, {1.0f, 1.0f});
    }
    if (r.wheel) {
        r.wheel->draw(canvas, dx - 59, dy + 384, 0, {1.0f, 1.0f}, wheelRotation, {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementWheel::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_WHEEL") {
        point.x += WHEEL_CENTRE.x;
        point.y += WHEEL_CENTRE.y;
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

bool ElementWheel::isPositionShown(const std::string& id) {
    return id != "itemKey" || itemKey.isActive();
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
