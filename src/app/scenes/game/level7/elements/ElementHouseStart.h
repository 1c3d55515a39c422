#pragma once

#include <array>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level7/common/LampSwing.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The house's entrance: front wall, roof, stairs and a dark lantern in which two little ghosts hide.
// The candle placed in it lights it, and the ghosts fly out to either side, where they can be caught.
// A tap swings the lantern, and while it swings from a push it takes no taps.
class ElementHouseStart : public game::common::SElement {
public:
    static constexpr int HIT_LAMP = 0;
    static constexpr int HIT_GHOST_1 = 1;
    static constexpr int HIT_GHOST_2 = 2;
    static constexpr int GHOSTS_COUNT = 2;
    // Frames of the ghosts' flight out of the lit lantern, two units a frame.
    static constexpr int FLIGHT_TIME = 30;
    static constexpr float FLIGHT_STEP = 2.0f;
    static constexpr float HOVER_SPEED_K = 0.01f;

    ElementHouseStart(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isCandlePlaced() const { return candlePlaced; }
    bool isTaken(int ghost) const { return taken[static_cast<std::size_t>(ghost)]; }
    // Ghost 0 or 1's displacement from its place in the lantern.
    const core::misc::PhysicsObject& getGhost(int ghost) const { return ghosts[static_cast<std::size_t>(ghost)]; }
    int getGhostsTime() const { return ghostsTime; }
    const common::LampSwing& getSwing() const { return swing; }

private:
    bool catchGhost(const std::vector<int>& hits, int ghost);

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::array<game::common::ItemFly, GHOSTS_COUNT> itemsGhost;
    std::array<core::misc::PhysicsObject, GHOSTS_COUNT> ghosts{};
    core::misc::AnimatedElement fireAnimation{3};
    std::array<bool, GHOSTS_COUNT> taken{};
    bool candlePlaced;
    common::LampSwing swing;
    int animationTime = 0;
    int ghostsTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
