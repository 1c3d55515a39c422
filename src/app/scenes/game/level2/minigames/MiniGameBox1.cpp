/*
 * Runs a puzzle in which a wheel is turned until its slots line up with the loose parts around it,
 * and a tap sends a part in. hitTest starts and ends a drag or passes a tap to tapParts, which
 * only picks the part and starts a slide or a refusal. update does the rest: it follows the
 * finger, eases the wheel to its snapped angle and marks the part as placed when its slide ends.
 * The model keeps the snapped rotation and the placed parts, while wheelRotation is the angle on
 * screen.
 */
#include "app/scenes/game/level2/minigames/MiniGameBox1.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Common;
using core::misc::Vector2;
using C = Level2Constants;

namespace {
// Degrees in one radian: dividing by it gives radians, multiplying gives degrees.
constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
}

MiniGameBox1::MiniGameBox1(Level2* level, ModelBox1* boxModel) : SMiniGame(level->game), model(boxModel) {
    helpSettingsId = C::HELP_BOX1;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    wheelSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotatePuzzle_wheel", 1, 1);
    partsSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotatePuzzle_parts", POSITIONS, 1);
    slotsSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotatePuzzle_slots", POSITIONS, 1);
    // Starts at the model's angle, so the wheel doesn't swing into place on opening.
    wheelRotation = static_cast<float>(model->wheelRotation);
}

MiniGameBox1::~MiniGameBox1() = default;

// Turning the wheel one step moves each slot on by one position, so position 1 then faces slot 0
// and fits only if its part is number 0.
bool MiniGameBox1::partFits(int position, int rotation) {
    return PARTS_ORDER[static_cast<std::size_t>(position)] ==
           Common::mod(position - rotation / ModelBox1::ROTATION_STEP, POSITIONS);
}

// Divides as float so that it rounds to the nearest step. With a step of 45, 350 becomes 360
// rather than 0, and the wheel eases 10 degrees forward instead of all the way back.
int MiniGameBox1::snapRotation(int rotation) {
    return static_cast<int>(std::lround(static_cast<float>(rotation) / ModelBox1::ROTATION_STEP)) *
           ModelBox1::ROTATION_STEP;
}

// Angle 0 points right and, as y grows downwards, angles run clockwise; -90 is straight up.
Vector2 MiniGameBox1::pointAt(float angleDegrees, float distance) {
    const float a = angleDegrees / DEGREES;
    return {static_cast<float>(centreX()) + distance * std::cos(a), CENTRE_Y + distance * std::sin(a)};
}

// With the wheel at 0, slot 0 is at the top and slot 2 on the right.
Vector2 MiniGameBox1::slotPoint(int part) const {
    return pointAt(wheelRotation + 45.0f * static_cast<float>(part) - 90.0f, SLOT_DISTANCE);
}

bool MiniGameBox1::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const auto fx = static_cast<float>(hitX);
    const auto fy = static_cast<float>(hitY);
    const auto c = static_cast<float>(centreX());
    const float fromCentre = Common::distance(fx, fy, c, CENTRE_Y);
    // Input waits while a part slides or is refused, because both use lastSelection and
    // partPositionK.
    if (failTime == 0 && !animated && !model->gameCompleted) {
        if (!release) {
            if (fromCentre < DRAG_RADIUS) {
                wheelDragged = true;
                gc::ElementParts::playSound(*game, &managers::GameSounds::click);
                startDragRotation = wheelRotation;
                startDragAngle = std::atan2(fy - CENTRE_Y, fx - c);
            }
        } else if (wheelDragged) {
            // A release that ends a drag is never treated as a tap on a part, wherever the finger
            // is; the rotation is saved only here.
            gc::ElementParts::playSound(*game, &managers::GameSounds::swap1);
            wheelDragged = false;
            model->saveRotation();
        } else {
            tapParts(hitX, hitY);
        }
    }
    // False only for a tap outside the board.
    return !inTouchDistance || fromCentre < BOARD_RADIUS;
}

void MiniGameBox1::tapParts(int hitX, int hitY) {
    for (int i = 0; i < POSITIONS; ++i) {
        if (model->state[static_cast<std::size_t>(PARTS_ORDER[static_cast<std::size_t>(i)])]) {
            continue;
        }
        const Vector2 middle = pointAt(positionAngle(i), PART_DISTANCE);
        if (Common::distance(static_cast<float>(hitX), static_cast<float>(hitY), middle.x, middle.y) >= PART_RADIUS) {
            continue;
        }
        gc::ElementParts::playSound(*game, &managers::GameSounds::swap2);
        // Tests the snapped angle, so a tap counts even while the wheel is still easing towards
        // it.
        if (partFits(i, model->wheelRotation)) {
            animated = true;
        } else {
            gc::ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
            failTime = FAIL_FRAMES;
        }
        lastSelection = i;
        return;
    }
}

void MiniGameBox1::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (wheelDragged) {
        const core::misc::GameAction* action = game->gameAction;
        const float b = std::atan2(action->currentPosition.y - CENTRE_Y,
                                   action->currentPosition.x - static_cast<float>(centreX()));
        // The wrap also absorbs the jump of atan2 at the left side: from 350, a 20 degree turn
        // gives 10 whether it is measured as 20 or -340.
        wheelRotation = static_cast<float>(
            Common::mod(static_cast<int>(startDragRotation + (b - startDragAngle) * DEGREES), 360));
        model->wheelRotation = snapRotation(static_cast<int>(wheelRotation));
    } else {
        wheelRotation += (static_cast<float>(model->wheelRotation) - wheelRotation) * 0.3f;
    }
    if (animated) {
        // The slide takes about ten updates, and the part counts as placed only at its end.
        partPositionK += 0.1f;
        if (partPositionK > 1.0f) {
            partPositionK = 0.0f;
            animated = false;
            model->state[static_cast<std::size_t>(PARTS_ORDER[static_cast<std::size_t>(lastSelection)])] = true;
            model->checkGameComplete();
            model->saveState();
            if (model->gameCompleted) {
                gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
            }
        }
    } else if (failTime > 0) {
        failTime -= 1;
        // A refused part moves up to a fifth of the way in; the last branch then lets it slip
        // back.
        partPositionK += (0.2f - partPositionK) * 0.3f;
    } else {
        partPositionK -= partPositionK * 0.3f;
    }
}

void MiniGameBox1::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    wheelSprite->draw(canvas, c, CENTRE_Y, 0, {1.0f, 1.0f}, wheelRotation, {0.5f, 0.5f});
    // Each empty slot shows the colour of the part it takes, and turns with the wheel.
    for (int p = 0; p < POSITIONS; ++p) {
        if (!model->state[static_cast<std::size_t>(p)]) {
            const Vector2 at = slotPoint(p);
            slotsSprite->draw(canvas, at.x, at.y, p, {1.0f, 1.0f}, wheelRotation + 45.0f * static_cast<float>(p),
                              {0.5f, 0.5f});
        }
    }
    for (int i = 0; i < POSITIONS; ++i) {
        const int p = PARTS_ORDER[static_cast<std::size_t>(i)];
        if (model->state[static_cast<std::size_t>(p)]) {
            continue;
        }
        // Odd parts wait 130 pixels from the centre and even ones 190. A full slide brings both to
        // 60, the distance used for placed parts below, so there is no jump.
        const float reach = p % 2 == 1 ? 70.0f : 120.0f;
        const float f = i == lastSelection ? 1.0f - partPositionK : 1.0f;
        const Vector2 at = pointAt(positionAngle(i), reach * f + 60.0f);
        partsSprite->draw(canvas, at.x, at.y, p, {1.0f, 1.0f}, positionAngle(i) + 90.0f, {0.5f, 1.0f});
    }
    for (int p = 0; p < POSITIONS; ++p) {
        if (!model->state[static_cast<std::size_t>(p)]) {
            continue;
        }
        const float angle = wheelRotation + 45.0f * static_cast<float>(p);
        const Vector2 at = pointAt(angle - 90.0f, 60.0f);
        partsSprite->draw(canvas, at.x, at.y, p, {1.0f, 1.0f}, angle, {0.5f, 1.0f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
