#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace minigames {
class ModelPic;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// A rock wall with a cave painting of 5 x 5 tiles, which opens as the rotating-tiles puzzle and drops
// the key of lock 6 once every tile stands upright; a bottle of foam at its foot, and a loose stone
// that falls out at the first tap and shows the third diamond.
class ElementPic : public game::common::SElement {
public:
    static constexpr int HIT_DIAMOND = 0;
    static constexpr int HIT_FOAM = 1;
    static constexpr int HIT_PIC = 2;
    static constexpr float STONE_GONE_Y = 700.0f;

    ElementPic(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isDiamondSearched() const { return diamondSearched; }
    bool isDiamondTaken() const { return diamondTaken; }
    bool isFoamTaken() const { return foamTaken; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const core::misc::PhysicsObject& getStone() const { return brickObj; }

private:
    Game* game;
    Level4* level;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelPic* model;
    bool keySearched;
    bool keyTaken;
    bool foamTaken;
    bool diamondSearched;
    bool diamondTaken;
    game::common::ItemDropDown itemKey;
    core::misc::PhysicsObject brickObj;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
