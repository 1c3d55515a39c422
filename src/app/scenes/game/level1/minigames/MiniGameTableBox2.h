#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

class ModelTableBox2;

// The rotating maze of table box 2: the ball is dragged along grooves of a fixed frame and of a middle
// plate that the finger turns and that snaps to quarter turns; the ball leaves at the lower right.
class MiniGameTableBox2 : public common::SMiniGame {
public:
    static constexpr int STATIC_POINTS_COUNT = 128;
    static constexpr int ROTATE_POINTS_COUNT = 78;
    static constexpr core::misc::Vector2 START{220.0f, 178.0f};
    static constexpr core::misc::Vector2 EXIT{150.0f, 448.0f};
    // The plate's centre, x from the middle of the canvas; its points are relative to it.
    static constexpr core::misc::Vector2 PLATE_CENTRE{8.0f, 317.0f};
    static constexpr float START_ROTATION = 90.0f;
    static constexpr float BALL_TOUCH = 30.0f;
    static constexpr float PLATE_TOUCH = 150.0f;
    static constexpr float BOARD_TOUCH = 400.0f;
    static constexpr float PROBE_STEP = 15.0f;
    static constexpr float STATIC_REACH = 7.0f;
    static constexpr float PLATE_REACH = 10.0f;
    static constexpr float EXIT_REACH = 6.0f;
    static constexpr int FINISH_FRAMES = 50;

    MiniGameTableBox2(Level1* level, ModelTableBox2* model);
    // The same over any atlas (tests bring their own).
    MiniGameTableBox2(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelTableBox2* model);
    ~MiniGameTableBox2() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The quarter turn a released plate settles at: the nearest multiple of 90, a tie going to the
    // even multiple, so 360 is possible.
    static float snapRotation(float rotation);
    // A plate point placed at a rotation in degrees, x from the middle of the canvas.
    static core::misc::Vector2 placeRotatePoint(int index, float rotation);

    static const std::array<core::misc::Vector2, STATIC_POINTS_COUNT> STATIC_POINTS;
    static const std::array<core::misc::Vector2, ROTATE_POINTS_COUNT> ROTATE_POINTS;

    const core::misc::PhysicsObject& getBall() const { return ballObj; }
    float getMiddleRotation() const { return middleRotation; }
    float getTargetRotation() const { return targetRotation; }
    bool isMiddleDragged() const { return middleDragged; }
    bool isBallDragged() const { return ballDragged; }

private:
    void playSound(const std::string managers::GameSounds::*sound);
    // The finger's place now, or none when there is no input record.
    bool finger(core::misc::Vector2& position) const;

    ModelTableBox2* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> middleSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    float middleRotation = START_ROTATION;
    float startDragRotation = 0.0f;
    float startDragAngle = 0.0f;
    bool middleDragged = false;
    bool ballDragged = false;
    float targetRotation = START_ROTATION;
    core::misc::PhysicsObject ballObj{START.x, START.y, 0.0f};
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
