/*
 * Declares a decorative element with a single tap area and one owned item that does the shaking;
 * it has no progress flags.
 */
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
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A picture on the wall that rattles when tapped.
class ElementPic : public common::SElement {
public:
    static constexpr int HIT_PIC = 0;

    ElementPic(Level1* level, int kind, int x, int y);
    // Defined in the source file, because ItemInteractive is incomplete here and the unique_ptr
    // needs its destructor.
    ~ElementPic() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    // Dereferences itemPic, which the constructor fills; the reference is valid only as long as
    // this element lives.
    const common::ItemInteractive& getItemPic() const { return *itemPic; }

private:
    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    std::unique_ptr<common::ItemInteractive> itemPic;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
