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

// Clothes rack 2: two shelves with bags and hats. The handbag and the second hat come off only while
// the pig asks for them; the colour brick of the toy shelf lies on the top shelf.
class ElementDress2 : public common::SElement {
public:
    static constexpr int HIT_BAG1 = 0;
    static constexpr int HIT_BAG2 = 1;
    static constexpr int HIT_HAT1 = 2;
    static constexpr int HIT_HAT2 = 3;
    static constexpr int HIT_BRICK = 4;

    ElementDress2(Level5* level, int kind, int x, int y);
    ~ElementDress2() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isBagTaken() const { return bagTaken; }
    bool isHatTaken() const { return hatTaken; }
    bool isBrickTaken() const { return brickTaken; }
    bool isBag2Jumping() const;
    bool isHat2Jumping() const;

private:
    // The thing the pig wants now taken, anything else only hops.
    bool hop(common::ItemInteractive& item);
    bool takeWished(common::ItemInteractive& item, bool& taken, int inventoryId, int takenSlot);

    Game* game;
    Level5* level;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    bool bagTaken = false;
    bool hatTaken = false;
    bool brickTaken = false;
    std::unique_ptr<common::ItemInteractive> itemBag1;
    std::unique_ptr<common::ItemInteractive> itemBag2;
    std::unique_ptr<common::ItemInteractive> itemHat1;
    std::unique_ptr<common::ItemInteractive> itemHat2;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
