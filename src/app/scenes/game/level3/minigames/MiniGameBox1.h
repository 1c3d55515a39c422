#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

class ModelBox1;

// The push-out box up close: a tap on a pusher slides it in and pushes its row or column one cell on;
// the knob resets the box. A box that fails resets itself 30 frames later.
class MiniGameBox1 : public common::SMiniGame {
public:
    static constexpr int CELL_WIDTH = 77;
    static constexpr int CELL_HEIGHT = 77;
    static constexpr int CLOSE_TIME = 50;
    static constexpr int FAIL_TIME = 30;
    static constexpr int RESET_TIME = 5;
    static constexpr float BUTTON_RADIUS = 30.0f;
    static constexpr float RESET_RADIUS = 40.0f;

    MiniGameBox1(Level3* level, ModelBox1* model);
    ~MiniGameBox1() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // A cell's centre, relative to cx.
    static core::misc::Vector2 getCellPosition(int cellX, int cellY);
    // Where pusher i is drawn and touched now, relative to cx.
    core::misc::Vector2 buttonAt(int button) const;
    int getFailTime() const { return failTime; }
    int getSelectedButton() const { return selectedButton; }
    float getAnimationTime() const { return animationTime; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    ModelBox1* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    std::unique_ptr<core::graphics::SimpleSprite> infoSprite;
    std::unique_ptr<core::graphics::SimpleSprite> resetSprite;
    int gameFinishTime = 0;
    int failTime = 0;
    int selectedButton = -1;
    std::array<core::misc::PhysicsObject, 6> buttons{};
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
