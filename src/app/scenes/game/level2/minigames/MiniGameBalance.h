#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
namespace common {
class AnimationMonkeyMg;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::minigames {

class ModelBalance;

// Fifteen arrows slide from right to left along the top; while one crosses the zone in the middle the
// player swipes its way and the monkey dances. A wrong swipe or an arrow let through fails the run and
// the game closes itself; all fifteen right wins.
class MiniGameBalance : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int RIGHT = 0;
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int UP = 3;
    static constexpr int ARROWS = 15;
    static constexpr std::array<int, ARROWS> DIRECTIONS = {0, 0, 0, 1, 1, 2, 0, 3, 1, 2, 0, 3, 1, 2, 0};
    // Half the width of the zone.
    static constexpr int DIST = 100;
    static constexpr float ROW_Y = 100.0f;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameBalance(Level2* level, ModelBalance* model);
    ~MiniGameBalance() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void makeSwipeAction(int dir);
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The direction of a finger's displacement: horizontal only when it moved further across than
    // down or up.
    static int swipeDirection(core::misc::Vector2 displacement);

    const std::array<core::misc::PhysicsObject, ARROWS>& getButtons() const { return buttons; }
    int getActiveButtonId() const { return activeButtonId; }
    bool isFailTriggered() const { return failTriggered; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    void fail();

    ModelBalance* model;
    std::unique_ptr<core::graphics::SimpleSprite> groundSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lineSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    std::unique_ptr<core::graphics::SimpleSprite> arrowSprite;
    std::unique_ptr<core::graphics::SimpleSprite> starSprite;
    core::graphics::SimpleSprite* ballSprite;
    core::graphics::SimpleSprite* bottomSprite;
    std::unique_ptr<common::AnimationMonkeyMg> characterAnimation;
    int gameFinishTime = 0;
    bool failTriggered = false;
    std::array<core::misc::PhysicsObject, ARROWS> buttons{};
    int activeButtonId = -1;
    int shakeButtonId = -1;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemButton;
    std::unique_ptr<core::misc::Fountain> starsFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
