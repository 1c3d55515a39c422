#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// A toy plane on a rope from the ceiling: it swings, its propeller turns, a tap makes it hop.
class ElementPlane : public common::SElement {
public:
    static constexpr int HIT_PLANE = 0;
    static constexpr int PROPELLER_STEP = 20;

    ElementPlane(Level5* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    bool isJumping() const { return itemPlane.isJumping(); }

private:
    Game* game;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    int propellerAngle = 0;
    int angleTime = 0;
    common::ItemInteractive itemPlane{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
