#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

class ModelTrapSwitch;

// The trap switch close up: a wheel turned by a finger and the two bars it fills. Only fast turns
// count: a bar gains a point per fifth of a radian turned within one frame, at most five a frame,
// and a jump of a quarter turn or more between two frames is taken for a slip and ignored.
class MiniGameTrapSwitch : public game::common::SMiniGame {
public:
    static constexpr int HIT_WHEEL = 0;
    static constexpr float WHEEL_X = -94.0f;
    static constexpr float WHEEL_Y = 310.0f;
    static constexpr int WHEEL_RADIUS = 120;
    static constexpr int MAX_POINTS_PER_FRAME = 5;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameTrapSwitch(Level7* level, ModelTrapSwitch* model);
    ~MiniGameTrapSwitch() override;

    // Whether the point is on the switch's board; the turning is read from the pointer each frame.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isRotating() const { return rotating; }
    int getStartRotation() const { return startRotation; }

private:
    // The angle of a canvas point about the wheel's centre, radians, growing clockwise.
    float fingerAngle(float px, float py) const;

    ModelTrapSwitch* model;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> wheel;
    std::unique_ptr<core::graphics::SimpleSprite> redPad;
    std::unique_ptr<core::graphics::SimpleSprite> greenPad;
    bool rotating = false;
    int startRotation = 0;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
