#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Fountain.h"
#include "core/misc/Types.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/PhysicsWall.h"
#include "core/physics/SimplePhysics.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {

class ModelBall;

// Juggling: a ball falls on a pair of hands that rise while the finger is down; nine stars float where
// the ball can reach them, and every star it touches is collected. The last one wins.
class MiniGameBall : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int STARS = 9;
    static constexpr std::array<core::misc::Vector2, STARS> STAR_POSITIONS = {{{-290.0f, 105.0f},
                                                                              {-144.0f, 105.0f},
                                                                              {0.0f, 105.0f},
                                                                              {154.0f, 105.0f},
                                                                              {305.0f, 105.0f},
                                                                              {-218.0f, 220.0f},
                                                                              {-70.0f, 220.0f},
                                                                              {80.0f, 216.0f},
                                                                              {232.0f, 220.0f}}};
    static constexpr int STAR_RADIUS = 45;
    static constexpr int BALL_RADIUS = 80;
    static constexpr float HANDS_UP_Y = 550.0f;
    static constexpr float HANDS_DOWN_Y = 720.0f;
    // Presses this close to the top or the right edge are left to the buttons there.
    static constexpr int EDGE = 80;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameBall(Level2* level, ModelBall* model);
    ~MiniGameBall() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const core::physics::PhysicsBall& getBall() const { return ball; }
    const core::physics::PhysicsBall& getHands() const { return hands; }
    // Null where the star is collected.
    const core::physics::PhysicsBall* getStar(int index) const;
    core::physics::PhysicsBall* starBody(int index);
    float getHandsY() const { return handsY; }
    bool isHandsUp() const { return handsUp; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    void collectStar(std::size_t index);

    ModelBall* model;
    std::unique_ptr<core::graphics::SimpleSprite> handsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    std::unique_ptr<core::graphics::SimpleSprite> starSprite;
    std::unique_ptr<core::graphics::SimpleSprite> particlesSprite;
    core::physics::SimplePhysics simplePhysics{nullptr, "", 0, 0};
    // The four sides of the screen.
    std::array<core::physics::PhysicsWall, 4> walls;
    std::unique_ptr<core::misc::Fountain> particlesFountain;
    std::array<std::optional<core::physics::PhysicsBall>, STARS> stars;
    core::physics::PhysicsBall ball{0.0f, 560.0f, BALL_RADIUS};
    // Stands for the hands; never drawn as a ball.
    core::physics::PhysicsBall hands{0.0f, HANDS_DOWN_Y, BALL_RADIUS};
    float handsY = HANDS_DOWN_Y;
    bool handsUp = false;
    int handsId = 0;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
