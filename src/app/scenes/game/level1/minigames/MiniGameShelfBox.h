#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

class ModelShelfBox;

// The dial of the shelf's box: a knob swung to either side lights eight lamps around it, four on the
// right for clockwise swings and four on the left for counter-clockwise ones. They must light in one
// order during one grip; a wrong lamp or letting go starts over.
class MiniGameShelfBox : public common::SMiniGame {
public:
    static constexpr int LIGHTS_COUNT = 8;
    static constexpr std::array<int, LIGHTS_COUNT> LIGHTS_ORDER = {0, 4, 1, 2, 5, 3, 6, 7};
    static constexpr int CENTER_Y = 320;
    static constexpr float GRIP_RADIUS = 150.0f;
    static constexpr float BOARD_RADIUS = 250.0f;
    static constexpr float LIGHTS_RADIUS = 220.0f;
    static constexpr float MAX_ROTATION = 160.0f;
    static constexpr int RELEASE_RESET_TIME = 5;
    static constexpr int ERROR_RESET_TIME = 15;
    static constexpr int CLOSE_TIME = 50;
    // Lamp frames.
    static constexpr int LIGHT_OFF = 0;
    static constexpr int LIGHT_ON = 1;
    static constexpr int LIGHT_WRONG = 2;

    MiniGameShelfBox(Level1* level, ModelShelfBox* model);
    ~MiniGameShelfBox() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Where lamp i stands around the knob, degrees (y grows downward).
    static float lightAngle(int i);
    // The picture a lamp shows now.
    int lightFrame(int i) const;

    float getMiddleRotation() const { return middleRotation; }
    bool isDragged() const { return dragged; }
    int getLightActive(int i) const { return lightsActive[static_cast<std::size_t>(i)]; }
    int getResetTime() const { return resetTime; }
    int getErrorLight() const { return errorLight; }
    int getCurrentIndex() const { return currentIndex; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    // Lights lamp i and checks it against the order; false when it was the wrong one.
    bool lightUp(int i);

    ModelShelfBox* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> middleSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lightsSprite;
    float middleRotation = 0.0f;
    float startDragRotation = 0.0f;
    float startDragAngle = 0.0f;
    bool dragged = false;
    int gameFinishTime = 0;
    std::array<int, LIGHTS_COUNT> lightsActive{};
    int resetTime = 0;
    int errorLight = -1;
    int currentIndex = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
