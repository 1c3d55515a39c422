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

class ModelAbacus;

// The abacus up close: a tap on a bead pushes it and every bead right of it, or brings a pushed bead
// back with the pushed ones left of it. The rows counting the paper's code solve it.
class MiniGameAbacus : public common::SMiniGame {
public:
    static constexpr int PUSH = 70;
    static constexpr int MOVE_TIME = 10;
    static constexpr int CLOSE_TIME = 50;
    static constexpr int TOUCH_RADIUS = 20;

    MiniGameAbacus(Level3* level, ModelAbacus* model);
    ~MiniGameAbacus() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getGameFinishTime() const { return gameFinishTime; }
    int getAnimationTime() const { return animationTime; }
    // The canvas centre of bead m of row r as drawn now.
    core::misc::Vector2 beadAt(int row, int bead) const;

private:
    ModelAbacus* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> lineSprite;
    std::unique_ptr<core::graphics::SimpleSprite> pawnSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lightsSprite;
    std::array<core::misc::PhysicsObject, 40> pawns{};
    int gameFinishTime = 0;
    int animationTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
