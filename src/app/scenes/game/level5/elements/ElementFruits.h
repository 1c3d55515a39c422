#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelCart;
}
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The fruit stand: a tap on a crate throws a piece of its fruit in an arc. A potato or a banana that
// falls into the cart standing below goes into it; nothing else is kept, and nothing is stored.
class ElementFruits : public common::SElement {
public:
    static constexpr int HIT_BANANNAS = 0;
    static constexpr int HIT_CARROITS = 1;
    static constexpr int HIT_DOOR = 2;
    static constexpr int HIT_GRAPES = 3;
    static constexpr int HIT_LEMONS = 4;
    static constexpr int HIT_MANDARINES = 5;
    static constexpr int HIT_POTATOES = 6;
    // Frames of the thrown pieces.
    static constexpr int FRAME_LEMON = 0;
    static constexpr int FRAME_CARROT = 1;
    static constexpr int FRAME_MANDARINE = 2;
    static constexpr int FRAME_POTATO = 3;
    static constexpr int FRAME_BANANA = 4;
    static constexpr int FRAME_GRAPES = 5;
    static constexpr int PIECES = 20;
    static constexpr float FLOOR_Y = 600.0f;
    // The basket's mouth: a piece is caught closer than this to the cart's middle, between these heights.
    static constexpr float CATCH_DISTANCE = 70.0f;
    static constexpr float CATCH_TOP = 475.0f;
    static constexpr float CATCH_BOTTOM = 525.0f;

    ElementFruits(Level5* level, int kind, int x, int y);
    ~ElementFruits() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Throws a piece of that frame from the point (element-local); nothing when all pieces fly.
    void addDropDownItem(int itemId, core::misc::Vector2 position);
    std::array<core::misc::PhysicsObject, PIECES>& getPieces() { return dropDownItems; }

private:
    Game* game;
    Level5Resources* resources;
    minigames::ModelCart* modelCart;
    common::HitAreasList hitAreasList;
    std::unique_ptr<common::ItemInteractive> itemDoor;
    // The crates in the order of their hit ids but the door: bananas, carrots, grapes, lemons,
    // mandarines, potatoes.
    std::array<std::unique_ptr<common::ItemInteractive>, 6> crates;
    std::array<core::misc::PhysicsObject, PIECES> dropDownItems{};
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
