/*
 * Runs a ball through a hit map and decides when it has reached the centre or must start over. The
 * map itself does not turn: setRotation only changes the direction of the ball's gravity, and
 * update lets the physics move the ball and then checks that it is still inside. Rotation,
 * position and completion are written together by saveState. Reaching the centre is not noticed by
 * update; that takes a call to checkGameComplete.
 */
#include "app/scenes/game/level3/minigames/ModelMaze.h"

#include <cmath>
#include <numbers>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Common.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using core::physics::PhysicsBall;
using core::physics::SimplePhysics;
using C = Level3Constants;

ModelMaze::ModelMaze(Level3* level) : game(level->game) {
    gameCompleted = game->getState(C::STATE_MAZE_COMPLETED) == 1;
    rotation = static_cast<float>(core::misc::Common::mod(game->getState(C::STATE_MAZE_ROTATION), 360));
    physics = std::make_unique<SimplePhysics>(level->levelResources->atlasData1.get(), "maze_map", MAP_OFFSET,
                                              MAP_OFFSET);
    physics->gravity = 1.0f;
    // Both coordinates at 0 would be the centre, the solved place, so in an unsolved game this
    // pair is taken as no stored position. START_X is 0 too, so only y has to be set.
    if (!gameCompleted && game->getState(C::STATE_MAZE_BALL_X) == 0 && game->getState(C::STATE_MAZE_BALL_Y) == 0) {
        game->setState(C::STATE_MAZE_BALL_Y, START_Y);
    }
    const auto bx = static_cast<float>(game->getState(C::STATE_MAZE_BALL_X));
    const auto by = static_cast<float>(game->getState(C::STATE_MAZE_BALL_Y));
    ball = std::make_unique<PhysicsBall>(bx, by, BALL_RADIUS);
    physics->addBall(ball.get());
    // Only possible once the ball exists, as the gravity is set on it.
    setRotation(rotation);
    if (!gameCompleted && !isOpen(bx, by)) {
        platform::Log::line("Level 3: the stored maze ball lies in a wall or outside the maze, it starts over");
        resetBall();
    }
}

ModelMaze::~ModelMaze() {
    // physics was given a raw pointer to the ball, and ball, declared last, is destroyed before
    // physics, so it is taken out first.
    physics->removeBall(ball.get());
}

bool ModelMaze::isOpen(float ballX, float ballY) const {
    if (std::hypot(ballX, ballY) > MAZE_RADIUS) {
        return false;
    }
    // The ball's middle and the four points of its rim along the axes.
    const float r = static_cast<float>(BALL_RADIUS) - 1.0f;
    // r is 6, one less than the radius, so a rim reaching just under one unit into a wall still
    // counts as open.
    const float probes[5][2] = {{0, 0}, {r, 0}, {-r, 0}, {0, r}, {0, -r}};
    for (const auto& p : probes) {
        if (physics->checkMapCollision(ballX + p[0], ballY + p[1])) {
            return false;
        }
    }
    return true;
}

void ModelMaze::resetBall() {
    ball->x = static_cast<float>(START_X);
    ball->y = static_cast<float>(START_Y);
    ball->stop();
    saveState();
}

void ModelMaze::setRotation(float value) {
    rotation = value;
    // Degrees become radians, counted back from pi/2: 0 gives pi/2, 90 gives 0 and 180 gives
    // -pi/2.
    ball->setGravity(BALL_GRAVITY, std::numbers::pi_v<float> / 2.0f - value * std::numbers::pi_v<float> / 180.0f);
}

void ModelMaze::update() {
    physics->update();
    // Outside the walls nothing would ever stop it again.
    if (!gameCompleted && std::hypot(ball->x, ball->y) > MAZE_RADIUS) {
        platform::Log::line("Level 3: the maze ball left the maze, it starts over");
        resetBall();
    }
}

void ModelMaze::saveState() {
    game->setState(C::STATE_MAZE_COMPLETED, gameCompleted ? 1 : 0);
    game->setState(C::STATE_MAZE_ROTATION, static_cast<int>(rotation));
    // The casts drop the fraction: 12.7 is stored as 12 and -12.7 as -12. The constructor tests
    // this shortened position with isOpen.
    game->setState(C::STATE_MAZE_BALL_X, static_cast<int>(ball->x));
    game->setState(C::STATE_MAZE_BALL_Y, static_cast<int>(ball->y));
    game->saveState(true);
}

// Leaves the ball where it is, unlike setGameComplete, which puts it at the centre and stops it.
void ModelMaze::checkGameComplete() {
    if (std::hypot(ball->x, ball->y) < SOLVED_DISTANCE) {
        gameCompleted = true;
        saveState();
    }
}

void ModelMaze::setGameComplete() {
    gameCompleted = true;
    ball->x = 0.0f;
    ball->y = 0.0f;
    ball->stop();
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
