#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
namespace common {
class AnimationElephantMg;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::minigames {

class ModelElephant;

// The elephant shoots waves of coloured balls up out of view; they fall back one after another and each
// is popped with a tap before it drops out. 21 pops in a row fill the bar; a ball let fall ends the
// wave and, once the rest have fallen, starts over from the first wave with an empty bar.
class MiniGameElephant : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int BALLS = 20;
    static constexpr int COLOURS = 5;
    static constexpr float POP_DISTANCE = 40.0f;
    static constexpr float PROGRESS_STEP = 0.048f;
    static constexpr int FIRE_DELAY = 30;
    static constexpr float LOST_Y = 660.0f;
    static constexpr int CLOSE_AFTER_FRAMES = 50;
    // Balls come down at most this far either side of the middle.
    static constexpr float FALL_SPREAD = 320.0f;

    MiniGameElephant(Level2* level, ModelElephant* model);
    ~MiniGameElephant() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The range of x (from the canvas's middle) balls come down in: never under the buttons on the
    // right, where a tap would go to a button instead of the ball.
    static float fallLeft();
    static float fallRight();
    // Balls in wave w.
    static int waveSize(int wave) { return 2 * wave + 5; }

    const std::array<core::misc::PhysicsObject, BALLS>& getBalls() const { return balls; }
    const std::array<core::misc::PhysicsObject, BALLS>& getSplashes() const { return splashes; }
    float getProgress() const { return progress; }
    int getFireWave() const { return fireWave; }
    int getFireTime() const { return fireTime; }
    int getBallsActive() const { return ballsActive; }
    bool isLoseTriggered() const { return loseTriggered; }
    int getGameFinishTime() const { return gameFinishTime; }

protected:
    // The trunk tip relative to the armature's origin.
    virtual core::misc::Vector2 trunkTip() const;

private:
    void pop(std::size_t index);
    void shoot();
    void updateBall(std::size_t index);
    // The wave's balls are all shot and none is left in play.
    bool waveOver() const;

    ModelElephant* model;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    std::unique_ptr<core::graphics::SimpleSprite> starSprite;
    std::unique_ptr<core::graphics::SimpleSprite> barSprite;
    std::unique_ptr<core::graphics::SimpleSprite> progressSprite;
    std::unique_ptr<core::graphics::SimpleSprite> blackSprite;
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, COLOURS> splashSprites;
    std::unique_ptr<common::AnimationElephantMg> characterAnimation;
    float progress = 0.0f;
    float shownProgress = 0.0f;
    bool loseTriggered = false;
    float starRotation = 0.0f;
    int gameFinishTime = 0;
    std::array<core::misc::PhysicsObject, BALLS> balls{};
    std::array<core::misc::PhysicsObject, BALLS> splashes{};
    int fireTime = FIRE_DELAY;
    int fireWave = 0;
    // Balls of the current wave still in play.
    int ballsActive = 0;
    // The next ball of the wave to shoot; kept apart from the count in play, which pops lower while
    // the wave is still being shot.
    int shotIndex = 0;
    int ballFireTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
