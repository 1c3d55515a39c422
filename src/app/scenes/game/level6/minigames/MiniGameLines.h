#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The pattern lock's close-up: a press on a dot starts a stroke, every dot the finger passes joins it
// (one a frame), and once all nine are in it is the pattern or a wrong one, which stays drawn a moment
// and is wiped. Lifting the finger early wipes the stroke. Closes itself 51 frames after it is solved.
class MiniGameLines : public game::common::SMiniGame {
public:
    static constexpr int CELL_SIZE = 102;
    // The first dot, from the canvas centre; the board's top-left corner likewise.
    static constexpr int START_X = -100;
    static constexpr int START_Y = 187;
    static constexpr int BG_X = -200;
    static constexpr int BG_Y = 90;
    static constexpr int BG_SIZE = 400;
    // How near the finger must come to a dot.
    static constexpr float DOT_RADIUS = 30.0f;
    static constexpr int ERROR_TIME = 10;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameLines(Level6* level, ModelLines* model);
    ~MiniGameLines() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // A dot on the canvas.
    core::misc::Vector2 dotPosition(int dot) const;
    bool isDragged() const { return dragged; }
    int getStepIndex() const { return stepIndex; }
    int getErrorTime() const { return errorTime; }
    const std::array<int, ModelLines::DOTS>& getStatePoints() const { return statePoints; }

private:
    // The first dot (in dot order) within reach of the point, -1 for none.
    int dotAt(float px, float py) const;
    void addDot(int dot);
    void clearStroke();
    void checkGameComplete();
    // One stretch of the stroke from a, xScale of the line picture's width.
    void drawSegment(core::graphics::GameCanvas& canvas, core::misc::Vector2 a, core::misc::Vector2 b, float extra,
                     core::misc::Vector2 pivot) const;

    ModelLines* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> lineSprite;
    // The dots of the stroke in the order reached.
    std::array<int, ModelLines::DOTS> linePoints{};
    // The step at which each dot joined, 0 for none.
    std::array<int, ModelLines::DOTS> statePoints{};
    int stepIndex = 0;
    bool dragged = false;
    int gameFinishTime = 0;
    int errorTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
