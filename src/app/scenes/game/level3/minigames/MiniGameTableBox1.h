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

class ModelTableBox1;

// The first table box up close: two interlocking wheels turned by quarter turns until the six balls
// sit in the frames of their colours. The result of a turn is tested 10 frames after the release.
class MiniGameTableBox1 : public common::SMiniGame {
public:
    static constexpr int CLOSE_TIME = 50;
    static constexpr int RELEASE_TIME = 10;
    static constexpr float CENTRE_Y = 320.0f;
    static constexpr float WHEEL_OFFSET = 100.0f;
    // The right wheel's balls turn about a point 2 units left of its picture, so the shared places meet.
    static constexpr float RIGHT_BALLS_OFFSET = 98.0f;
    static constexpr float BALL_DISTANCE = 140.0f;
    static constexpr float WHEEL_RADIUS = 160.0f;

    MiniGameTableBox1(Level3* level, ModelTableBox1* model);
    ~MiniGameTableBox1() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    // A turn still held is finished, and a turn not yet tested is tested, so no move is lost.
    void close() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getDraggedWheel() const { return draggedWheel; }
    int getReleaseTime() const { return releaseTime; }
    float getShownRotation(int wheel) const { return wheelRotation[static_cast<std::size_t>(wheel)]; }
    // Centre of a wheel's picture (0 left, 1 right).
    static float wheelCentreX(int wheel);

private:
    void testTurn();

    ModelTableBox1* model;
    std::unique_ptr<core::graphics::SimpleSprite> wheelSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ringSprite;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ballSprite;
    std::array<float, 2> wheelRotation{0.0f, 0.0f};
    common::WheelDrag drag;
    int draggedWheel = -1;
    int gameFinishTime = 0;
    int releaseTime = 0;
    int lastSelectedWheel = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
