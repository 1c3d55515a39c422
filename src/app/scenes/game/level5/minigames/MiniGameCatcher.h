/*
 * Declares the claw game's layout, its timing and the state that carries a drop from one frame to
 * the next. Ball positions and clawX count from the middle of the canvas, and drawing adds half
 * the canvas width. The physics is given the addresses of the toys and claw balls held here, so
 * they must stay where they are. The getters only expose state; changes come through hitTest() and
 * update().
 */
#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelCatcher;

// The claw game: sixteen toys lie in a glass case; the lever moves the carriage, the button drops
// the claw, which grabs the toy nearest under it and lifts it. Eight wanted toys, in a fixed order,
// win the game; a wrong toy falls back.
class MiniGameCatcher : public common::SMiniGame {
public:
    static constexpr int ITEMS_COUNT = 16;
    static constexpr int ITEM_RADIUS = 30;
    static constexpr int CLAW_RADIUS = 20;
    // Indices into ITEMS_POSITION in the order they are wanted; the model's caught count picks the
    // current one, so a new order changes what saved progress means.
    static constexpr std::array<int, 8> TARGET_IMEMS = {5, 8, 12, 1, 7, 15, 2, 13};
    static constexpr std::array<core::misc::Vector2, ITEMS_COUNT> ITEMS_POSITION = {{
        {131, 520}, {-136, 458}, {-160, 508}, {-105, 530}, {-47, 531}, {14, 526}, {74, 522}, {101, 466},
        {184, 510}, {-193, 456}, {-79, 475}, {-47, 422}, {-20, 477}, {41, 470}, {204, 408}, {160, 452}}};
    static constexpr int MAP_X = -303;
    static constexpr int MAP_Y = 9;
    // The carriage moves between -180 and 180.
    static constexpr float CLAW_REACH = 180.0f;
    static constexpr float LEVER_X = 2.0f;
    static constexpr float LEVER_Y = 520.0f;
    static constexpr float LEVER_RADIUS = 30.0f;
    static constexpr float BUTTON_X = 120.0f;
    static constexpr float BUTTON_Y = 590.0f;
    static constexpr float BUTTON_RADIUS = 50.0f;
    // Has to leave enough frames for the descent, which takes 22 at 15 per frame; the rest is a
    // pause at the bottom before the grab.
    static constexpr int DROP_FRAMES = 35;
    // Must stay above 15, as the sound and the shrinking of a wanted toy are tied to the last 15
    // frames.
    static constexpr int HOLD_FRAMES = 30;
    static constexpr int FINISH_FRAMES = 50;
    // Where a caught toy is put: below the canvas and out of the case's world.
    static constexpr float AWAY_Y = 700.0f;

    MiniGameCatcher(Level5* level, ModelCatcher* model);
    // The same over any atlas (tests bring their own case).
    MiniGameCatcher(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelCatcher* model);
    ~MiniGameCatcher() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const core::physics::PhysicsBall& getItem(int i) const { return items[static_cast<std::size_t>(i)]; }
    bool isInCase(int i) const;
    float getClawX() const { return clawX; }
    float getClawY() const { return clawY; }
    float getClawBaseX() const { return clawBaseX; }
    int getCatchedItem() const { return catchedItem; }
    int getTargetItemId() const { return targetItemId; }
    bool isAnimated() const { return animated; }
    bool hasHitMap() const { return physics.hasHitMap(); }

private:
    void putAway(int i);
    void endDrop();
    void dropStep();
    void setClawCollision(int i, bool collides);

    ModelCatcher* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> clawSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ropeSprite;
    std::unique_ptr<core::graphics::SimpleSprite> bulletSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> itemsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> stickSprite;
    std::unique_ptr<core::graphics::SimpleSprite> stickBottomSprite;
    std::unique_ptr<core::graphics::SimpleSprite> targetSprite;
    core::physics::SimplePhysics physics;
    // A toy's index is its identity: it selects the start position, the picture and the match with
    // targetItemId.
    std::array<core::physics::PhysicsBall, ITEMS_COUNT> items;
    std::array<int, ITEMS_COUNT> itemsFrame{};
    // claw0 sits at the hub, claw1 and claw2 at the finger tips; update() places them anew each
    // frame.
    core::physics::PhysicsBall claw0{0.0f, 0.0f, CLAW_RADIUS};
    core::physics::PhysicsBall claw1{0.0f, 0.0f, CLAW_RADIUS};
    core::physics::PhysicsBall claw2{0.0f, 0.0f, CLAW_RADIUS};
    int gameFinishTime = 0;
    float stickRotation = 0.0f;
    // Where the carriage is, the top end of the rope; clawX follows it with a delay.
    float clawBaseX = 0.0f;
    float clawX = 0.0f;
    float clawY = 0.0f;
    float clawRotation = 90.0f;
    // Frames left of going down; catchTime is the same for the hold at the top, and the two never
    // run together.
    int moveDownTime = 0;
    int catchTime = 0;
    // True from the button press until the claw is back and empty; it blocks the button and the
    // carriage.
    bool animated = false;
    bool opened = true;
    bool stickDragged = false;
    // -1 for left, 0 for still, 1 for right.
    int clawDir = 0;
    // Index of the gripped toy, or -1 for none.
    int catchedItem = -1;
    int targetItemId = 0;
    float targetItemScale = 1.0f;
    float catchedItemScale = 1.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
