#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A barrel of slime with a first-aid kit on it. Each tap on the kit drops the next thing out of it:
// an injector and a thermometer that only hop where they lie, then the three repair pieces the
// leaking pipes want.
class ElementSlimeBarrel : public game::common::SElement {
public:
    static constexpr int ITEMS_COUNT = 5;
    // The things that cannot be taken come first.
    static constexpr int FAKE_ITEMS_COUNT = 2;
    static constexpr int HIT_KIT = 0;

    ElementSlimeBarrel(Level7* level, int kind, int x, int y);
    ~ElementSlimeBarrel() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getClicksCount() const { return clicksCount; }
    bool isTaken(int item) const { return itemsTaken[static_cast<std::size_t>(item)]; }
    const game::common::ItemDropDown& getItem(int item) const { return *items[static_cast<std::size_t>(item)]; }
    float getFakeOffset(int item) const { return fakeItems[static_cast<std::size_t>(item)].yOffset; }

private:
    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::array<std::unique_ptr<game::common::ItemDropDown>, ITEMS_COUNT> items;
    game::common::ItemInteractive itemKit;
    // Only sources of the decoys' hops.
    std::array<game::common::ItemInteractive, FAKE_ITEMS_COUNT> fakeItems{game::common::ItemInteractive{nullptr},
                                                                          game::common::ItemInteractive{nullptr}};
    int clicksCount = 0;
    std::array<bool, ITEMS_COUNT> itemsTaken{};
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
