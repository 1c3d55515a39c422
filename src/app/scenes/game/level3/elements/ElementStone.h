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

// The stone once it has dropped from the lever: each tap rolls it 300 units away from the side tapped,
// round the wrapping panorama; near the button it is drawn onto it.
class ElementStone : public common::SElement {
public:
    static constexpr int HIT_STONE = 0;
    static constexpr int ROLL_TIME = 60;
    static constexpr int ROLL_STEP = 5;
    // Within this screen distance of the button the stone is pulled onto it.
    static constexpr int PULL_RANGE = 50;

    ElementStone(Level3* level, int kind, int x, int y);
    ~ElementStone() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_STONE": the stone raised by 100, where it lies or is about to land.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isStoneSearched() const { return stoneSearched; }
    int getHitTime() const { return hitTime; }
    int getHitDir() const { return hitDir; }
    float getStoneY() const { return stoneY; }

private:
    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelStone* model;
    bool stoneSearched = false;
    int hitTime = 0;
    int hitDir = 1;
    float stoneY = 0.0f;
    std::unique_ptr<common::ItemInteractive> itemStone;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
