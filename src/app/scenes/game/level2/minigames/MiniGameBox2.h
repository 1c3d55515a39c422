#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {

class ModelBox2;

// The rotating balls: sixteen balls of four colours in a 4 x 4 grid, with a button between every 2 x 2
// block; a tap on a button turns its four balls one step clockwise.
class MiniGameBox2 : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int BUTTONS = 3;
    static constexpr float BUTTON_RADIUS = 40.0f;
    static constexpr float ANIMATION_STEP = 0.2f;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameBox2(Level2* level, ModelBox2* model);
    ~MiniGameBox2() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Top-left corner of the ball of a cell, x from the canvas middle.
    static core::misc::Vector2 getBallPosition(int cellX, int cellY);
    // Centre of the button turning the block with top-left cell (buttonX, buttonY), x from the middle.
    static core::misc::Vector2 getButtonPosition(int buttonX, int buttonY);

    float getAnimationTime() const { return animationTime; }
    int getSelectedX() const { return selectedX; }
    int getSelectedY() const { return selectedY; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    ModelBox2* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    // The block turned last; x is -1 while none.
    int selectedX = -1;
    int selectedY = -1;
    int gameFinishTime = 0;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
