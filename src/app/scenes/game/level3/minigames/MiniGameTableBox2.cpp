/*
 * Runs two wheels on one centre and a middle button, all told apart by distance from that centre.
 * Letting go of a wheel only saves its rotation; letting go over the button starts a glide. The
 * model's balls change places when update() has counted the glide out, and that is also where the
 * box is tested. Until the glide ends, and once the box is solved, hitTest() starts nothing new.
 */
#include "app/scenes/game/level3/minigames/MiniGameTableBox2.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Math;

MiniGameTableBox2::MiniGameTableBox2(Level3* level, ModelTableBox2* box) : SMiniGame(level->game), model(box) {
    helpSettingsId = Level3Constants::HELP_TABLE_BOX2;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    wheel1Sprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_wheel1", 1, 1);
    wheel2Sprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_wheel2", 1, 1);
    blackSprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_black", 1, 1);
    frameSprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_frame", 1, 1);
    buttonSprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_button", 1, 1);
    ballsSprite = std::make_unique<SimpleSprite>(atlas, "big_genericUfo_balls", 3, 1);
    // Begin at the model's angles, so that reopening the box shows the wheels where they were
    // left.
    wheelRotation = {static_cast<float>(model->wheelRotation[0]), static_cast<float>(model->wheelRotation[1])};
}

MiniGameTableBox2::~MiniGameTableBox2() = default;

bool MiniGameTableBox2::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const auto c = static_cast<float>(centreX());
    const auto fx = static_cast<float>(hitX);
    const auto fy = static_cast<float>(hitY);
    const float d = std::hypot(fx - c, fy - CENTRE_Y);
    if (swapFrames == 0 && !model->gameCompleted) {
        if (!release) {
            draggedWheel = -1;
            if (d > BUTTON_RADIUS) {
                // Distance 100 takes the inner wheel (1), 200 the outer (0) and 300 none. At
                // exactly 65 neither a wheel nor the button answers, as both tests are strict.
                draggedWheel = d < INNER_RADIUS ? 1 : d < OUTER_RADIUS ? 0 : -1;
            }
            if (draggedWheel >= 0) {
                ElementParts::playSound(*game, &managers::GameSounds::click);
                drag.start(wheelRotation[static_cast<std::size_t>(draggedWheel)], c, CENTRE_Y, fx, fy);
            }
        } else if (draggedWheel >= 0) {
            // Tested before the button, so a drag that ends over the middle finishes the turn and
            // does not start an exchange.
            ElementParts::playSound(*game, &managers::GameSounds::swap1);
            draggedWheel = -1;
            model->saveRotation();
        } else if (d < BUTTON_RADIUS) {
            // The button acts on release. The model stays untouched here; only the countdown
            // begins.
            ElementParts::playSound(*game, &managers::GameSounds::swap2);
            swapFrames = SWAP_FRAMES;
        }
    }
    return !inTouchDistance || d < BOARD_RADIUS;
}

void MiniGameTableBox2::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        // The strict test lets 50 solved updates pass and asks for closing on the next one.
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
        // A skip while a wheel is held: the wheel lets go where it stands.
        if (draggedWheel >= 0) {
            draggedWheel = -1;
            model->saveRotation();
        }
    }
    // The two wheels have different steps, so the step follows the held wheel. With none held,
    // draggedWheel is -1 and the second wheel's step is passed.
    drag.showWheels(wheelRotation, model->wheelRotation, draggedWheel, static_cast<float>(centreX()), CENTRE_Y,
                    game->gameAction->currentPosition,
                    draggedWheel == 0 ? ModelTableBox2::WHEEL1_STEP : ModelTableBox2::WHEEL2_STEP);
    if (swapFrames > 0) {
        --swapFrames;
        // A skip during the glide has already put every ball in its place.
        if (swapFrames == 0 && !model->gameCompleted) {
            // The order matters: the check has to see the exchanged balls, and the save has to
            // come after both.
            model->swapBalls();
            model->checkGameComplete();
            model->saveState();
            if (model->gameCompleted) {
                ElementParts::playSound(*game, &managers::GameSounds::complete);
            }
        }
    }
}

void MiniGameTableBox2::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    // The outer picture is drawn 20 degrees ahead of its wheel angle; the balls below do not take
    // this offset.
    wheel1Sprite->draw(canvas, c, CENTRE_Y, 0, {1.0f, 1.0f}, wheelRotation[0] + 20.0f, {0.5f, 0.5f});
    wheel2Sprite->draw(canvas, c, CENTRE_Y, 0, {1.0f, 1.0f}, wheelRotation[1], {0.5f, 0.5f});
    blackSprite->draw(canvas, c - 49.0f, 75.0f, 0);
    // Runs from 1 at the start of the glide towards 0, so 1 - t is the share of the way already
    // covered.
    const float t = static_cast<float>(swapFrames) / static_cast<float>(SWAP_FRAMES);
    const int a = model->topOuterSlot();
    const int b = model->topInnerSlot();
    for (int i = 0; i < ModelTableBox2::BALLS; ++i) {
        const bool outer = i < ModelTableBox2::WHEEL1_BALLS;
        float distance = outer ? OUTER_DISTANCE : INNER_DISTANCE;
        // The outer ball moves in while the inner one moves out. With one frame left t is 0.1 and
        // the outer ball is at 203 - 98 * 0.9 = 114.8. A full glide would end at 105, the inner
        // distance, so the exchange in the model takes over without a visible jump.
        if (swapFrames > 0 && i == a) {
            distance -= GLIDE * (1.0f - t);
        } else if (swapFrames > 0 && i == b) {
            distance += GLIDE * (1.0f - t);
        }
        // The -90 puts angle 0 at the top. For the inner ring i still counts on from the outer
        // balls, so changing WHEEL1_BALLS can shift the inner angles too. The division is in whole
        // numbers, so a count that does not divide 360 gives rounded angles.
        const float degrees = outer ? wheelRotation[0] + static_cast<float>((360 * i) / ModelTableBox2::WHEEL1_BALLS) - 90.0f
                                    : wheelRotation[1] + static_cast<float>((360 * i) / ModelTableBox2::WHEEL2_BALLS) - 90.0f;
        const float r = degrees * Math::PI / 180.0f;
        ballsSprite->draw(canvas, c + distance * Math::cos(r), CENTRE_Y + distance * Math::sin(r),
                          model->state[static_cast<std::size_t>(i)], {1.0f, 1.0f}, degrees, {0.5f, 0.5f});
    }
    // Frame and button are drawn last because they must lie over the wheels and the balls.
    frameSprite->draw(canvas, c - 63.0f, 58.0f, 0);
    buttonSprite->draw(canvas, c - 65.0f, 257.0f, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
