/*
 * Declares a one-sprite chair element whose movement is delegated to an owned ItemInteractive,
 * with a hit list deciding which taps reach it.
 */
#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A plain chair that hops when tapped.
class ElementChairSingle : public common::SElement {
public:
    static constexpr int HIT_CHAIR = 0;

    ElementChairSingle(Level1* level, int kind, int x, int y);
    // Defined in the source file, where ItemInteractive is complete and the unique_ptr can delete
    // it.
    ~ElementChairSingle() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const common::ItemInteractive& getChair() const { return *itemChair; }

private:
    // These three pointers are borrowed from the owning level and are not deleted here, so they
    // must outlive the element.
    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    std::unique_ptr<common::ItemInteractive> itemChair;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
