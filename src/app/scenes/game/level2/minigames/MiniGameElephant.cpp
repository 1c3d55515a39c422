/*
 * Shoots waves of balls from the animated trunk and carries them through climb, wait, fall, and
 * pop or loss. update counts fireTime down to open a wave, shoots when ballFireTime has run out
 * and the animation is ready, and moves the active balls. pop and updateBall both lower
 * ballsActive, and whichever removes the last ball of a fully shot wave sets fireTime again,
 * unless that pop wins the game. A lost ball sets loseTriggered, which blocks taps until the next
 * wave opens.
 */
#include "app/scenes/game/level2/minigames/MiniGameElephant.h"

#include <algorithm>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/common/AnimationElephantMg.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;
using C = Level2Constants;

namespace {
int cx() {
    return GameManager::GAME_WIDTH / 2;
}
// Where the armature stands, x from the canvas middle. shoot and redraw must use the same offset,
// or balls would not leave from the drawn trunk.
constexpr float ORIGIN_X = -350.0f;
constexpr float ORIGIN_Y = 640.0f;
} // namespace

MiniGameElephant::MiniGameElephant(Level2* level, ModelElephant* elephantModel)
    : SMiniGame(level->game), model(elephantModel) {
    helpSettingsId = C::HELP_ELEPHANT;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    ballSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elephant_balls", COLOURS, 1);
    starSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elephant_star", 1, 1);
    barSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elephant_bar", 1, 1);
    progressSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elephant_progress", 1, 1);
    blackSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_elephant_black", 1, 1);
    for (int i = 0; i < COLOURS; ++i) {
        // The sprite names count from 1 while the array index is the ball's colour frame, counted
        // from 0.
        splashSprites[static_cast<std::size_t>(i)] = std::make_unique<core::graphics::SimpleSprite>(
            atlas, "big_elephant_pop" + std::to_string(i + 1), 3, 1);
    }
    characterAnimation = gc::CharacterAnimation::bound<common::AnimationElephantMg>(
        game, level->levelResources->elephantMgAnimationLoader.get());
}

MiniGameElephant::~MiniGameElephant() = default;

Vector2 MiniGameElephant::trunkTip() const {
    const core::misc::Vector3 tip = characterAnimation->getPosition("big_elephant_nose_point", {1.0f, 1.0f});
    return {tip.x, tip.y};
}

float MiniGameElephant::fallLeft() {
    return -FALL_SPREAD;
}

float MiniGameElephant::fallRight() {
    // The help button and the back button take the taps of the canvas's right-hand column.
    const float column = gc::SLevelHelp::BUTTON_RIGHT_OFFSET + gc::SLevelHelp::BUTTON_TOUCH_RADIUS;
    // Taking off POP_DISTANCE as well keeps a ball's whole tap circle left of the button column,
    // not just its centre.
    return std::min(FALL_SPREAD, static_cast<float>(cx()) - column - POP_DISTANCE);
}

bool MiniGameElephant::waveOver() const {
    return ballsActive <= 0 && shotIndex >= waveSize(fireWave);
}

bool MiniGameElephant::hitTest(int hitX, int hitY, bool release, bool) {
    // Balls pop on the press, not on the release.
    if (release || model->gameCompleted || loseTriggered) {
        return true;
    }
    const float fx = static_cast<float>(hitX);
    const float fy = static_cast<float>(hitY);
    const float c = static_cast<float>(cx());
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const core::misc::PhysicsObject& ball = balls[i];
        // A liveTime above 0 means the ball is still climbing or waiting out of view, so it can't
        // be popped yet.
        if (ball.active && ball.liveTime == 0 && Common::distance(fx, fy, c + ball.x, ball.y) < POP_DISTANCE) {
            pop(i);
            break;
        }
    }
    return true;
}

void MiniGameElephant::pop(std::size_t index) {
    gc::ElementParts::playSound(*game, &managers::GameSounds::pop);
    core::misc::PhysicsObject& ball = balls[index];
    // A splash shares its ball's index, so there is a slot for every ball and no search for a free
    // one.
    core::misc::PhysicsObject& splash = splashes[index];
    splash.x = ball.x;
    splash.y = ball.y;
    splash.frame = ball.frame;
    splash.floatFrame = 0.0f;
    splash.active = true;
    ball.active = false;
    ballsActive -= 1;
    // 20 pops give 0.96 and 21 give 1.008, just over the limit. That is the first three waves
    // together, 5 + 7 + 9, so the winning pop also empties the third wave, and the else keeps a
    // fourth from being started.
    progress += PROGRESS_STEP;
    if (progress > 1.0f) {
        progress = 1.0f;
        gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
        model->setGameComplete();
    } else if (waveOver()) {
        fireTime = FIRE_DELAY;
        fireWave += 1;
    }
}

void MiniGameElephant::shoot() {
    if (shotIndex >= BALLS) {
        return;
    }
    if (shotIndex == 0) {
        gc::ElementParts::playSound(*game, &managers::GameSounds::elephant);
    }
    const Vector2 tip = trunkTip();
    core::misc::PhysicsObject& ball = balls[static_cast<std::size_t>(shotIndex)];
    ball.active = true;
    // The min keeps the colour in range even if the random value is 1.
    ball.frame = std::min(COLOURS - 1, static_cast<int>(Math::random() * COLOURS));
    ball.speedX = 5.0f - 6.0f * Math::random();
    ball.speedY = 0.0f;
    ball.x = tip.x + ORIGIN_X;
    ball.y = tip.y + ORIGIN_Y;
    // The wait grows by 15 updates per ball, 10, 25, 40 and so on, which spreads out their return
    // although they are shot in quick succession.
    ball.liveTime = 15 * shotIndex + 10;
    ballsActive += 1;
    ballFireTime = static_cast<int>(3.0f + 5.0f * Math::random());
    // Tested before shotIndex grows, so in the first wave of 5 the head goes down with index 4.
    if (shotIndex == waveSize(fireWave) - 1) {
        characterAnimation->setHeadUp(false);
    }
    shotIndex += 1;
}

void MiniGameElephant::updateBall(std::size_t index) {
    core::misc::PhysicsObject& ball = balls[index];
    if (ball.liveTime > 0) {
        ball.x += ball.speedX;
        ball.y -= 15.0f;
        // liveTime runs down only above this height, so the climb itself doesn't shorten the wait.
        if (ball.y < -50.0f) {
            ball.liveTime -= 1;
            if (ball.liveTime == 0) {
                // The ball kept climbing and drifting during its wait, so it is put back just
                // above the view at a new random x, at rest.
                ball.y = -50.0f;
                ball.x = fallLeft() + (fallRight() - fallLeft()) * Math::random();
                ball.speedY = 0.0f;
            }
        }
        return;
    }
    ball.y += ball.speedY;
    // From rest, the fall reaches its top speed of 7 after about 35 updates.
    ball.speedY = std::min(7.0f, ball.speedY + 0.2f);
    if (ball.y <= LOST_Y) {
        return;
    }
    ball.active = false;
    // More balls of the wave may drop after the first; the flag lets the voice sound once.
    if (!loseTriggered) {
        gc::ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
        loseTriggered = true;
    }
    ballsActive -= 1;
    // Taps are blocked after a loss, so the remaining balls all end here and the last one resets
    // the game. waveOver reads fireWave, so it has to be asked before the reset.
    if (waveOver()) {
        fireTime = FIRE_DELAY;
        fireWave = 0;
        progress = 0.0f;
    }
}

void MiniGameElephant::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
        starRotation += 20.0f;
    }
    if (fireTime > 0) {
        // fireTime starts at FIRE_DELAY, so the first wave opens through this countdown too.
        fireTime -= 1;
        if (fireTime == 0) {
            loseTriggered = false;
            shotIndex = 0;
            characterAnimation->setHeadUp(true);
        }
    }
    // shoot checks just the size of the ball array, so stopping at the wave's size rests on
    // readyToFire after the head goes down.
    if (ballFireTime <= 0 && characterAnimation->readyToFire) {
        shoot();
    } else {
        ballFireTime -= 1;
    }
    for (core::misc::PhysicsObject& splash : splashes) {
        if (splash.active) {
            // Three frames at 0.3 per update last about ten updates.
            splash.floatFrame += 0.3f;
            if (splash.floatFrame >= 3.0f) {
                splash.active = false;
            }
        }
    }
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (balls[i].active) {
            updateBall(i);
        }
    }
    // Halves the gap on every update: after one pop the bar shows 0.024, then 0.036, nearing
    // 0.048.
    shownProgress += (progress - shownProgress) * 0.5f;
    characterAnimation->update();
}

void MiniGameElephant::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(cx());
    blackSprite->draw(canvas, c - 157, 37, 0);
    progressSprite->draw(canvas, c - 156, 41, 0, {shownProgress, 1.0f}, 0.0f, {0.0f, 0.0f});
    barSprite->draw(canvas, c - 172, 29, 0);
    starSprite->draw(canvas, c + 128, 50, 0, {1.0f, 1.0f}, starRotation, {0.5f, 0.5f});
    characterAnimation->draw(canvas, c + ORIGIN_X, ORIGIN_Y, {1.0f, 1.0f});
    for (const core::misc::PhysicsObject& splash : splashes) {
        if (splash.active) {
            const auto colour = static_cast<std::size_t>(std::clamp(splash.frame, 0, COLOURS - 1));
            splashSprites[colour]->draw(canvas, c + splash.x, splash.y, std::min(2, static_cast<int>(splash.floatFrame)),
                                        {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
    for (const core::misc::PhysicsObject& ball : balls) {
        if (ball.active) {
            ballSprite->draw(canvas, c + ball.x, ball.y, ball.frame, {0.9f, 0.9f}, 0.0f, {0.5f, 0.5f});
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
