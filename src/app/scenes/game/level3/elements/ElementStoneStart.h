#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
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
class ModelStone;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The lever with the stone held above it between two flaps. The first pull opens the flaps and drops
// the stone to the ground; later pulls only swing the lever.
class ElementStoneStart : public common::SElement {
public:
    static constexpr int HIT_SWITCH = 0;
    static constexpr int HIT_STONE = 1;
    // The held stone hangs low enough for most of it to show under the screen's top edge, its circle
    // just clear of the lever's; the flaps it rests on hang 72 below its middle.
    static constexpr float HELD_Y = 18.0f;
    static constexpr float FLAPS_Y = HELD_Y + 72.0f;
    // Below this the falling stone has reached the ground.
    static constexpr float LANDED_Y = 455.0f;

    ElementStoneStart(Level3* level, int kind, int x, int y);
    ~ElementStoneStart() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_SWITCH": the lever.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isStoneSearched() const { return stoneSearched; }
    int getAnimationTime() const { return animationTime; }
    float getStoneY() const { return stoneY; }
    float getDoorRotation() const { return doorRotation; }
    float getSwitchRotation() const { return switchRotation; }

private:
    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelStone* model;
    float stoneY = HELD_Y;
    float stoneSpeedY = 0.0f;
    float doorRotation = 45.0f;
    int animationTime = 0;
    float switchRotation = -45.0f;
    bool stoneSearched = false;
    bool stoneDropDown = false;
    std::unique_ptr<common::ItemInteractive> itemStone;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
