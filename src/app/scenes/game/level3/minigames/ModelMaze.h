#pragma once

#include <memory>

namespace com::velk::core::physics {
class PhysicsBall;
class SimplePhysics;
} // namespace com::velk::core::physics
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The tilting maze: a ball rolling under gravity on the hit map "maze_map", whose corner is at
// (-180, -180) of the maze's own frame and origin its centre. Turning the maze turns the ball's
// gravity the other way, so that in the maze's frame it always pulls towards the screen's bottom.
class ModelMaze {
public:
    static constexpr int MAP_OFFSET = -180;
    static constexpr int BALL_RADIUS = 7;
    static constexpr int START_X = 0;
    static constexpr int START_Y = 130;
    static constexpr float BALL_GRAVITY = 0.8f;
    // Solved when the ball comes this close to the centre.
    static constexpr float SOLVED_DISTANCE = 10.0f;
    // Beyond this the ball has left the walled maze.
    static constexpr float MAZE_RADIUS = 175.0f;

    explicit ModelMaze(Level3* level);
    ~ModelMaze();

    void setRotation(float value);
    // One step of the ball; a ball that has left the maze goes back to the start.
    void update();
    void saveState();
    void checkGameComplete();
    void setGameComplete();

    // Whether a ball there would lie in an open passage of the maze.
    bool isOpen(float ballX, float ballY) const;

    const core::physics::PhysicsBall& getBall() const { return *ball; }
    core::physics::PhysicsBall& getBall() { return *ball; }
    const core::physics::SimplePhysics& getPhysics() const { return *physics; }

    float rotation = 0.0f;
    bool gameCompleted = false;

private:
    void resetBall();

    Game* game;
    std::unique_ptr<core::physics::SimplePhysics> physics;
    std::unique_ptr<core::physics::PhysicsBall> ball;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
