/*
 * Drives a small physics scene in which the player's hands knock a ball into floating stars.
 * hitTest only raises or lowers the hands; update eases them to their target, checks the stars
 * against the results of the previous physics step and then runs the next one. Bodies live in this
 * object while simplePhysics works on pointers to them, so a star must leave the physics before it
 * is destroyed. Horizontal positions are relative to the screen's middle, which redraw adds back.
 */
#include "app/scenes/game/level2/minigames/MiniGameBall.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Common;
using core::misc::Math;
using core::physics::PhysicsBall;
using core::physics::PhysicsWall;
using C = Level2Constants;

// If x and y are the middles of the walls, their inner faces lie at x = -400 and 400 and y = 0 and
// 640, which matches the ball's limits in update.
MiniGameBall::MiniGameBall(Level2* level, ModelBall* ballModel)
    : SMiniGame(level->game), model(ballModel),
      walls{{{PhysicsWall::KIND_RECT, 0.0f, -50.0f, 900, 100, 0.0f},
             {PhysicsWall::KIND_RECT, 0.0f, 690.0f, 900, 100, 0.0f},
             {PhysicsWall::KIND_RECT, -425.0f, 320.0f, 50, 640, 0.0f},
             {PhysicsWall::KIND_RECT, 425.0f, 320.0f, 50, 640, 0.0f}}} {
    helpSettingsId = C::HELP_BALL;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    ballSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ball", 1, 1);
    handsSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ball_hands", 4, 1);
    starSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ball_star", 1, 1);
    particlesSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ball_particles", 6, 1);
    for (PhysicsWall& wall : walls) {
        simplePhysics.addWall(&wall);
    }
    particlesFountain = std::make_unique<core::misc::Fountain>(particlesSprite.get(), 20);
    particlesFountain->fixedAngle = true;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // A star already collected according to the model gets no body; its empty optional is what
        // getStar, update and redraw take as collected.
        if (model->starCatched[i]) {
            continue;
        }
        PhysicsBall& star = stars[i].emplace(STAR_POSITIONS[i].x, STAR_POSITIONS[i].y, STAR_RADIUS);
        star.angle = Math::random() * 360.0f;
        simplePhysics.addBall(&star);
        // Floats where it is until the ball touches it.
        star.setGravity(0.0f, star.gravityAngle);
    }
    ball.mass = 0.7f;
    simplePhysics.addBall(&ball);
    simplePhysics.addBall(&hands);
}

MiniGameBall::~MiniGameBall() = default;

// An index outside 0 to 8 makes at() throw. The pointer is good only until collectStar resets that
// star.
const PhysicsBall* MiniGameBall::getStar(int index) const {
    const auto& star = stars.at(static_cast<std::size_t>(index));
    return star ? &*star : nullptr;
}

PhysicsBall* MiniGameBall::starBody(int index) {
    auto& star = stars.at(static_cast<std::size_t>(index));
    return star ? &*star : nullptr;
}

bool MiniGameBall::hitTest(int hitX, int hitY, bool release, bool) {
    if (release) {
        handsUp = false;
    } else if (!model->gameCompleted && hitY > EDGE && hitX < GameManager::GAME_WIDTH - EDGE) {
        hands.x = game->gameAction->currentPosition.x - static_cast<float>(centreX());
        // Chooses a new pair of hands only when they are almost at rest at 720, so the picture
        // doesn't change while they are raised.
        if (handsY > 710.0f) {
            handsId = static_cast<int>(2.0f * Math::random());
        }
        handsUp = true;
    }
    // A tap never closes the game.
    return true;
}

void MiniGameBall::collectStar(std::size_t index) {
    PhysicsBall& star = *stars[index];
    // Must come before the reset below, or the physics would keep a pointer to a destroyed body.
    simplePhysics.removeBall(&star);
    for (int i = 0; i < 10; ++i) {
        // Particles are added one at a time so that each gets its own random speed, between -4 and
        // 4 on both axes.
        particlesFountain->addItems(1, {star.x, star.y}, {4.0f - 8.0f * Math::random(), 4.0f - 8.0f * Math::random()});
    }
    gc::ElementParts::playSound(*game, &managers::GameSounds::powerup);
    model->hitStar(static_cast<int>(index));
    stars[index].reset();
    if (model->gameCompleted) {
        gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
}

void MiniGameBall::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    const float diff = (handsUp ? HANDS_UP_Y : HANDS_DOWN_Y) - handsY;
    // From rest at 720 towards 550 the gap is -170: the body gets an upward speed of -85 and
    // handsY moves by -51 to 669.
    hands.ySpeed = diff * 0.5f;
    handsY += diff * 0.3f;
    hands.x = game->gameAction->currentPosition.x - static_cast<float>(centreX());
    // handsY is the real position; copying it back each update discards whatever the physics step
    // did to the body's height.
    hands.y = handsY;
    ball.x = std::clamp(ball.x, -400.0f, 400.0f);
    ball.y = std::min(ball.y, 600.0f);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The collision flag doesn't tell what was touched, so the distance confirms it was the
        // ball: 45 + 80 + 3 gives a limit of 128.
        const auto& star = stars[i];
        if (star && star->collision &&
            Common::distance(star->x, star->y, ball.x, ball.y) < star->radius + ball.radius + 3.0f) {
            collectStar(i);
        }
    }
    particlesFountain->update();
    simplePhysics.update();
}

void MiniGameBall::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(centreX());
    // Hands at rest (720) are drawn from 620 and raised ones (550) from 450, which is also the
    // highest they can appear.
    const float top = std::max(hands.y - 100.0f, 450.0f);
    // The sheet holds the hands in pairs: handsId 1 uses frames 2 and 3.
    handsSprite->draw(canvas, hands.x + c - 90.0f, top, 2 * handsId);
    handsSprite->draw(canvas, hands.x + c, top, 2 * handsId + 1);
    for (const auto& star : stars) {
        if (star) {
            starSprite->draw(canvas, star->x + c, star->y, 0, {1.0f, 1.0f}, star->angle, {0.5f, 0.5f});
        }
    }
    ballSprite->draw(canvas, ball.x + c, ball.y, 0, {1.0f, 1.0f}, ball.angle, {0.5f, 0.5f});
    particlesFountain->draw(canvas, c, 0.0f);
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
