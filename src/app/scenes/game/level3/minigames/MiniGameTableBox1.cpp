/*
 * Lets the player drag one of two overlapping wheels and draws the balls at the angle shown. A
 * press picks the wheel, update() feeds the drag, and the release passes the wheel to the model
 * and starts a short countdown. The test for a solved box waits for the end of that countdown, or
 * for close(), and input is ignored until then. wheelRotation holds the angles on screen as
 * floats, while the model keeps its own whole degrees.
 */
#include "app/scenes/game/level3/minigames/MiniGameTableBox1.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;

MiniGameTableBox1::MiniGameTableBox1(Level3* level, ModelTableBox1* box) : SMiniGame(level->game), model(box) {
    helpSettingsId = Level3Constants::HELP_TABLE_BOX1;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    wheelSprite = std::make_unique<SimpleSprite>(atlas, "big_shuffle_wheel", 1, 1);
    ringSprite = std::make_unique<SimpleSprite>(atlas, "big_shuffle_ring", 1, 1);
    frameSprite = std::make_unique<SimpleSprite>(atlas, "big_shuffle_frames", 6, 1);
    ballSprite = std::make_unique<SimpleSprite>(atlas, "big_shuffle_balls", 6, 1);
    // The shown angles start from the model's, so the first frame already matches the stored turn.
    wheelRotation = {static_cast<float>(model->wheelRotation[0]), static_cast<float>(model->wheelRotation[1])};
}

MiniGameTableBox1::~MiniGameTableBox1() = default;

float MiniGameTableBox1::wheelCentreX(int wheel) {
    return static_cast<float>(centreX()) + (wheel == 0 ? -WHEEL_OFFSET : WHEEL_OFFSET);
}

bool MiniGameTableBox1::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = centreX();
    if (releaseTime == 0 && !model->gameCompleted) {
        const auto fx = static_cast<float>(hitX);
        const auto fy = static_cast<float>(hitY);
        if (!release) {
            // Each press forgets the earlier wheel first, so a press that meets neither disc holds
            // nothing.
            draggedWheel = -1;
            for (int wheel = 0; wheel < 2; ++wheel) {
                // The centres are 200 apart and each radius is 160, so the discs overlap. The
                // 50-unit margin on both sides of the middle keeps a press from meeting both: at c
                // + 20 the right centre is only 80 away, yet no wheel is taken.
                const bool side = wheel == 0 ? hitX < c - 50 : hitX > c + 50;
                if (side && std::hypot(fx - wheelCentreX(wheel), fy - CENTRE_Y) < WHEEL_RADIUS) {
                    draggedWheel = wheel;
                }
            }
            if (draggedWheel >= 0) {
                ElementParts::playSound(*game, &managers::GameSounds::click);
                lastSelectedWheel = draggedWheel;
                // The drag starts from the shown angle, not the model's, so the wheel does not
                // jump under the finger.
                drag.start(wheelRotation[static_cast<std::size_t>(draggedWheel)], wheelCentreX(draggedWheel), CENTRE_Y,
                           fx, fy);
            }
        } else if (draggedWheel >= 0) {
            ElementParts::playSound(*game, &managers::GameSounds::swap1);
            draggedWheel = -1;
            releaseTime = RELEASE_TIME;
            // draggedWheel is already -1 here, so the wheel is named by lastSelectedWheel, which
            // outlives the release.
            model->processRotation(lastSelectedWheel);
        }
    }
    // Without the distance check every point counts as a hit; with it, only the 640 by 500 area
    // centred on the wheels does.
    if (!inTouchDistance) {
        return true;
    }
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(c - 320), 70.0f, 640.0f, 500.0f);
}

// Shared by the countdown in update() and by close(), so the sound plays whichever of them finds
// the box solved.
void MiniGameTableBox1::testTurn() {
    model->checkGameComplete();
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
}

void MiniGameTableBox1::close() {
    if (model->gameCompleted) {
        return;
    }
    // A held wheel goes through the same steps as a release. Setting releaseTime lets the next
    // block test it at once, together with a turn that was still counting down.
    if (draggedWheel >= 0) {
        draggedWheel = -1;
        model->processRotation(lastSelectedWheel);
        releaseTime = RELEASE_TIME;
    }
    if (releaseTime > 0) {
        releaseTime = 0;
        testTurn();
    }
}

void MiniGameTableBox1::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        // The count is raised before this strict test, so closing is first asked for on the 51st
        // solved update.
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
        // A skip while a wheel is held: the wheel lets go where the solved layout was placed.
        if (draggedWheel >= 0) {
            draggedWheel = -1;
            model->saveState();
        }
    }
    // Called with or without a held wheel. std::max matters when none is held: wheelCentreX()
    // treats everything except 0 as the right wheel, so -1 would give the right centre.
    drag.showWheels(wheelRotation, model->wheelRotation, draggedWheel, wheelCentreX(std::max(draggedWheel, 0)), CENTRE_Y,
                    game->gameAction->currentPosition, 90);
    if (releaseTime > 0) {
        --releaseTime;
        // Reaching 0 also lets hitTest() take presses again, so the test runs before the next turn
        // can begin.
        if (releaseTime == 0) {
            testTurn();
        }
    }
}

void MiniGameTableBox1::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(centreX());
    for (int w = 0; w < 2; ++w) {
        wheelSprite->draw(canvas, wheelCentreX(w), CENTRE_Y, 0, {1.0f, 1.0f}, wheelRotation[static_cast<std::size_t>(w)],
                          {0.5f, 0.5f});
    }
    // A second loop, because drawing each ring straight after its wheel would let the right wheel
    // cover the left ring where they overlap.
    for (int w = 0; w < 2; ++w) {
        ringSprite->draw(canvas, wheelCentreX(w), CENTRE_Y, 0, {1.0f, 1.0f}, wheelRotation[static_cast<std::size_t>(w)],
                         {0.5f, 0.5f});
    }
    // 140 * cos(45 degrees) is about 99, so the left wheel's inner places lie near c - 100 + 99 =
    // c - 1 and the right wheel's near c + 98 - 99 = c - 1.
    const float leftX = c - WHEEL_OFFSET;
    const float rightX = c + RIGHT_BALLS_OFFSET;
    const auto place = [&](float centre, float degrees) {
        const float a = degrees * Math::PI / 180.0f;
        return core::misc::Vector2{centre + BALL_DISTANCE * Math::cos(a), CENTRE_Y + BALL_DISTANCE * Math::sin(a)};
    };
    const auto& target = ModelTableBox1::TARGET_STATE;
    // The frames mark the goal and do not turn. The left wheel's four include the two shared
    // places, at -45 and 45 degrees.
    for (int i = 0; i < 4; ++i) {
        const auto at = place(leftX, static_cast<float>(90 * i - 225));
        frameSprite->draw(canvas, at.x, at.y, target[static_cast<std::size_t>(i)], {0.8f, 0.8f}, 0.0f, {0.5f, 0.5f});
    }
    // Only the right wheel's two outer places are left to frame, which makes six in all.
    for (const auto& [degrees, frame] : {std::pair{-45.0f, target[7]}, std::pair{45.0f, target[6]}}) {
        const auto at = place(rightX, degrees);
        frameSprite->draw(canvas, at.x, at.y, frame, {0.8f, 0.8f}, 0.0f, {0.5f, 0.5f});
    }
    // Whole quarter turns of the settled wheels, used below to tell which balls stand in the
    // shared places.
    const int k0 = model->wheelRotation[0] / 90;
    const int k1 = model->wheelRotation[1] / 90;
    for (int j = 0; j < 4; ++j) {
        // The shared balls belong to both wheels but must be drawn once, by the wheel turned last,
        // so that they follow it. The other wheel draws only its outer two. With k0 = 0 those are
        // j = 0 and 1; with k0 = 1, ball 3 gives mod(4, 4) = 0 and stands at 90 + 270 - 225 = 135
        // degrees, on the outer side.
        if (lastSelectedWheel == 0 || Common::mod(k0 + j, 4) <= 1) {
            const auto at = place(leftX, wheelRotation[0] + static_cast<float>(90 * j - 225));
            ballSprite->draw(canvas, at.x, at.y, model->state[static_cast<std::size_t>(j)], {1.0f, 1.0f}, 0.0f,
                             {0.5f, 0.5f});
        }
    }
    for (int m = 0; m < 4; ++m) {
        if (lastSelectedWheel == 1 || Common::mod(k1 + m, 4) <= 1) {
            const auto at = place(rightX, wheelRotation[1] + static_cast<float>(90 * m - 45));
            // The right wheel's entries run backwards: m = 0 shows state[7] at -45 degrees and m =
            // 1 shows state[6] at 45, matching the frames above.
            ballSprite->draw(canvas, at.x, at.y, model->state[static_cast<std::size_t>(7 - m)], {1.0f, 1.0f}, 0.0f,
                             {0.5f, 0.5f});
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
