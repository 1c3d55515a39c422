#pragma once

#include <array>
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

class ModelBox1;

// The wheel of parts: eight parts lie around a wheel turned by dragging it; a tapped part slides into
// the wheel only while the wheel is turned so that the part's own slot faces it.
class MiniGameBox1 : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int POSITIONS = 8;
    // The part id lying at each position around the wheel, clockwise from the top.
    static constexpr std::array<int, POSITIONS> PARTS_ORDER = {5, 4, 7, 0, 3, 2, 1, 6};
    static constexpr float CENTRE_Y = 320.0f;
    static constexpr float DRAG_RADIUS = 170.0f;
    static constexpr float PART_DISTANCE = 240.0f;
    static constexpr float PART_RADIUS = 60.0f;
    // The grooves of the slots lie this far from the wheel's centre.
    static constexpr float SLOT_DISTANCE = 90.0f;
    // A tap farther than this from the wheel closes the game.
    static constexpr float BOARD_RADIUS = 400.0f;
    static constexpr int FAIL_FRAMES = 10;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameBox1(Level2* level, ModelBox1* model);
    ~MiniGameBox1() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Whether the part at the position fits into the wheel turned by rotation degrees.
    static bool partFits(int position, int rotation);
    // A turn in degrees brought to the nearest multiple of 45.
    static int snapRotation(int rotation);
    // Screen point at distance r from the wheel centre in the direction of position i (or any angle).
    static core::misc::Vector2 pointAt(float angleDegrees, float distance);
    static float positionAngle(int position) { return -90.0f + 45.0f * static_cast<float>(position); }
    // Where the wheel, as turned now, holds the slot of the part: the middle of its groove.
    core::misc::Vector2 slotPoint(int part) const;

    float getWheelRotation() const { return wheelRotation; }
    bool isWheelDragged() const { return wheelDragged; }
    bool isAnimated() const { return animated; }
    int getFailTime() const { return failTime; }
    int getLastSelection() const { return lastSelection; }
    float getPartPositionK() const { return partPositionK; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    void tapParts(int hitX, int hitY);

    ModelBox1* model;
    std::unique_ptr<core::graphics::SimpleSprite> wheelSprite;
    std::unique_ptr<core::graphics::SimpleSprite> partsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> slotsSprite;
    float wheelRotation = 0.0f;
    float startDragRotation = 0.0f;
    float startDragAngle = 0.0f;
    bool wheelDragged = false;
    int gameFinishTime = 0;
    float partPositionK = 0.0f;
    int lastSelection = 0;
    int failTime = 0;
    bool animated = false;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
