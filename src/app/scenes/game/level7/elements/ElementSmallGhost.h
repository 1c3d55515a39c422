/*
 * Declares a hovering ghost that can be caught once. The fly item moves it, the hit list holds a
 * circle that follows that movement, and the taken flag ends both drawing and tapping.
 */
#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A little ghost hovering in the house; a tap catches it into the inventory, once.
class ElementSmallGhost : public game::common::SElement {
public:
    static constexpr int HIT_GHOST = 0;
    // Slow drifting.
    static constexpr float HOVER_SPEED_K = 0.01f;

    ElementSmallGhost(Level7* level, int kind, int x, int y, int ghostId);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getGhostId() const { return ghostId; }
    bool isTaken() const { return taken; }
    const game::common::ItemFly& getFly() const { return itemGhost; }

private:
    Game* game;
    game::common::HitAreasList hitAreasList;
    game::common::ItemFly itemGhost;
    // Zero-based offset from the first ghost's state and inventory ids, not an id of its own in
    // either group.
    int ghostId;
    // Loaded from the saved state in the constructor and never set back to false here.
    bool taken;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
