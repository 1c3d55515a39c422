#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/level3/elements/SElementPrize.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelBox1;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The chest with a bag beside it; its lid shows the push-out box in miniature. A tap opens the box up
// close; solved, the lid jumps and the key of lock 3 drops. The bag only jumps.
class ElementBox1 : public SElementPrize {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_BAG = 1;

    ElementBox1(Level3* level, int kind, int x, int y);
    ~ElementBox1() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_BOX": the chest; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    const common::ItemInteractive& getBoxTop() const { return *itemBoxTop; }
    const common::ItemInteractive& getBag() const { return *itemBag; }

private:
    void onPrizeReleased() override;

    minigames::ModelBox1* model;
    std::unique_ptr<common::ItemInteractive> itemBoxTop;
    std::unique_ptr<common::ItemInteractive> itemBag;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
