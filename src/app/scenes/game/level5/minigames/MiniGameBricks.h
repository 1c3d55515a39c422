#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelBricks;

// The number pyramid up close: a tap turns a changeable brick to its next number, the old face
// folding away as the new one unfolds over 10 frames.
class MiniGameBricks : public common::SMiniGame {
public:
    static constexpr int HIT_BRICK1 = 0;
    static constexpr int BRICK_RADIUS = 60;
    static constexpr float TURN_STEP = 0.1f;
    // Top centre of each brick, x from the middle of the canvas.
    static constexpr std::array<core::misc::Vector2, 10> BRICKS_POSITIONS = {
        {{0, 89}, {-58, 204}, {58, 204}, {-116, 319}, {0, 319}, {116, 319}, {-174, 435}, {-58, 435}, {58, 435}, {174, 435}}};

    MiniGameBricks(Level5* level, ModelBricks* model);
    ~MiniGameBricks() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getSelectedBrick() const { return selectedBrick; }

private:
    void drawValue(core::graphics::GameCanvas& canvas, float x, float y, int value, core::misc::Vector2 scale) const;

    ModelBricks* model;
    common::HitAreasList hitAreasList;
    std::unique_ptr<core::graphics::SimpleSprite> bricksSprite;
    int gameFinishTime = 0;
    int selectedBrick = -1;
    float animationTime = 0.0f;
    int lastValue = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
