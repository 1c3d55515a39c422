#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Fountain.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelBricks;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A loose brick in the wall. The axe chops it three times and it flies out, showing the hole behind
// it; the fourth brick hides the key of lock 12 there. Broken is stored the moment the axe is used.
class ElementBrick : public common::SElement {
public:
    static constexpr int HIT_BRICK = 0;
    static constexpr int CHOP_TIME = 60;
    // Below the canvas: a brick that has flown out, or was broken on an earlier visit.
    static constexpr float OUT_Y = 700.0f;

    ElementBrick(Level3* level, int kind, int x, int y, int brickIndex);
    ~ElementBrick() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_BRICK": the middle of the brick.
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getBrickIndex() const { return brickIndex; }
    bool isBrickRemoved() const { return brickRemoved; }
    bool isKeyTaken() const { return keyTaken; }
    bool holdsKey() const { return withKey; }
    int getAnimationTime() const { return animationTime; }
    float getAxeAngle() const { return axeAngle; }
    const core::misc::PhysicsObject& getBrickObj() const { return brickObj; }
    const common::ItemInteractive& getShake() const { return *itemBrick; }

private:
    void drawBrick(core::graphics::GameCanvas& canvas, float x, float y);

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelBricks* model;
    int brickIndex;
    int brickFrame;
    bool withKey;
    bool brickRemoved = false;
    bool keyTaken = false;
    int animationTime = 0;
    float axeAngle = 0.0f;
    float axeTargetAngle = 0.0f;
    std::unique_ptr<common::ItemInteractive> itemBrick;
    core::misc::PhysicsObject brickObj{0.0f, 0.0f, 0.0f};
    core::misc::Fountain axeParticles;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
