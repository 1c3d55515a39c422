#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

class ModelBottle;

// The bottle in close-up: the player grabs it and shakes it up and down; every down-stroke that
// ends (a pause or a move up) pushes the paper one step towards the neck. Once the paper is out it
// drops out of the bottle and the close-up closes itself.
class MiniGameBottle : public game::common::SMiniGame {
public:
    static constexpr int HIT_BOTTLE = 0;
    // The bottle's rest place: left of the canvas middle, and top.
    static constexpr int BOTTLE_LEFT = -74;
    static constexpr int BOTTLE_TOP = 180;
    static constexpr int PAPER_LEFT = -25;
    static constexpr int PAPER_TOP = 200;
    // How far the bottle can be pulled from its rest place.
    static constexpr float MAX_MOVE_X = 200.0f;
    static constexpr float MAX_MOVE_Y = 100.0f;
    static constexpr int PAPER_SHAKE_TIME = 20;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameBottle(Level6* level, ModelBottle* model);
    ~MiniGameBottle() override;

    // Only whether the point lies on the bottle; it is grabbed in update.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isDragged() const { return bottleDragged; }
    core::misc::Vector2 getBottlePosition() const { return bottlePosition; }
    // How far the paper has dropped out of the neck since it came out.
    float getPaperFall() const { return paperFall; }

private:
    bool grabCircleHit(core::misc::Vector2 point) const;

    ModelBottle* model;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<core::graphics::SimpleSprite> bottle;
    std::unique_ptr<core::graphics::SimpleSprite> bottleOverlay;
    std::unique_ptr<core::graphics::SimpleSprite> paper;
    // Only its shake offsets move the paper.
    game::common::ItemInteractive itemPaper{nullptr};
    bool bottleDragged = false;
    core::misc::Vector2 startDragPosition{0.0f, 0.0f};
    core::misc::Vector2 bottlePosition{0.0f, 0.0f};
    // The last downward step of the drag, 0 once it has counted.
    float moveDist = 0.0f;
    float paperSpeed = 0.0f;
    float paperFall = 0.0f;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
