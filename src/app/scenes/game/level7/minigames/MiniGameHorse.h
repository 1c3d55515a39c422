#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

class ModelHorse;

// The knight puzzle close up: a tap on a square a knight's move away makes the knight hop there over
// 10 frames, clearing its pawn when it lands.
class MiniGameHorse : public game::common::SMiniGame {
public:
    static constexpr int MOVE_TIME = 10;
    static constexpr int SQUARE_WIDTH = 81;
    static constexpr int SQUARE_HEIGHT = 80;
    static constexpr int SQUARES_LEFT = -155;
    static constexpr int SQUARES_TOP = 158;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameHorse(Level7* level, ModelHorse* model);
    ~MiniGameHorse() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getMoveTime() const { return moveTime; }
    core::misc::Vector2 getHorsePosition() const { return horsePosition; }
    // The knight's lift or sideways swing at this moment of a hop.
    core::misc::Vector2 hopOffset() const;

private:
    ModelHorse* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> horse;
    std::unique_ptr<core::graphics::SimpleSprite> pawn;
    // Drawn offset of the knight from the board's first square.
    core::misc::Vector2 horsePosition;
    core::misc::Vector2 moveDir{0.0f, 0.0f};
    int moveTime = 0;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
