#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// A tree with a stone razor against its trunk and the first diamond in its crown, each taken by a tap.
class ElementTree2 : public game::common::SElement {
public:
    static constexpr int HIT_DIAMOND = 0;
    static constexpr int HIT_RAZOR = 1;
    // The diamond's circle hangs in the crown below the inventory bar (whose boxes end at y 110), so
    // that a tap on it never lands on a box, whatever the canvas width and the items held.
    static constexpr int DIAMOND_X = 96;
    static constexpr int DIAMOND_Y = 150;
    static constexpr int DIAMOND_RADIUS = 26;

    ElementTree2(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isRazorTaken() const { return razorTaken; }
    bool isDiamondTaken() const { return diamondTaken; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool razorTaken;
    bool diamondTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
