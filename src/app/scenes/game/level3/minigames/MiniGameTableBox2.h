#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/common/WheelDrag.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

class ModelTableBox2;

// The second table box up close: an outer and an inner wheel turned one ball at a time, and a button
// in the middle that makes the two top balls glide past each other and change places.
class MiniGameTableBox2 : public common::SMiniGame {
public:
    static constexpr int CLOSE_TIME = 50;
    static constexpr float CENTRE_Y = 320.0f;
    static constexpr float BUTTON_RADIUS = 65.0f;
    static constexpr float INNER_RADIUS = 160.0f;
    static constexpr float OUTER_RADIUS = 245.0f;
    static constexpr float BOARD_RADIUS = 400.0f;
    static constexpr float OUTER_DISTANCE = 203.0f;
    static constexpr float INNER_DISTANCE = 105.0f;
    static constexpr float GLIDE = 98.0f;
    static constexpr int SWAP_FRAMES = 10;

    MiniGameTableBox2(Level3* level, ModelTableBox2* model);
    ~MiniGameTableBox2() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getDraggedWheel() const { return draggedWheel; }
    bool isSwapping() const { return swapFrames > 0; }
    float getShownRotation(int wheel) const { return wheelRotation[static_cast<std::size_t>(wheel)]; }

private:
    ModelTableBox2* model;
    std::unique_ptr<core::graphics::SimpleSprite> wheel1Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> wheel2Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> blackSprite;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ballsSprite;
    std::array<float, 2> wheelRotation{0.0f, 0.0f};
    common::WheelDrag drag;
    int draggedWheel = -1;
    int gameFinishTime = 0;
    // Frames left of the exchange glide; the glide's time runs from 1 down to 0 over them.
    int swapFrames = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
