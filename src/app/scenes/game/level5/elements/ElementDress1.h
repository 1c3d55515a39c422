#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// Clothes rack 1: four t-shirts on hooks over a box. The one on hook 1 (t-shirt 2) can be taken at
// any time, the one on hook 4 (t-shirt 1) only while the pig wants her printed t-shirt; the coin
// sometimes lies in the box.
class ElementDress1 : public common::SElement {
public:
    static constexpr int HIT_COIN = 0;
    static constexpr int HIT_ITEM = 1;
    static constexpr int HIT_TSHIRT1 = 2;
    static constexpr int HIT_TSHIRT2 = 3;
    static constexpr int HIT_TSHIRT3 = 4;
    static constexpr int HIT_TSHIRT4 = 5;
    // Hook 1's circle that no other hook's circles cover: a tap there takes its t-shirt.
    static constexpr core::misc::Vector2 TSHIRT1_FREE_POINT{-90, 175};

    ElementDress1(Level5* level, int kind, int x, int y);
    ~ElementDress1() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isTshirt1Taken() const { return tshirt1Taken; }
    bool isTshirt4Taken() const { return tshirt4Taken; }
    // The t-shirt on hook 2, 3 or 4 shaking; the box's thing hopping.
    bool isTshirtShaken(int hook) const;
    bool isItemJumping() const;

private:
    Game* game;
    Level5* level;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    bool tshirt1Taken = false;
    bool tshirt4Taken = false;
    std::unique_ptr<common::ItemInteractive> item1;
    std::unique_ptr<common::ItemInteractive> itemTshirt2;
    std::unique_ptr<common::ItemInteractive> itemTshirt3;
    std::unique_ptr<common::ItemInteractive> itemTshirt4;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
