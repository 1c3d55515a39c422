#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The coconut palm: each tap on the bunch shakes the palm and drops the next of its three coconuts,
// which bursts into two shell halves on the sand; the last one to burst leaves the coconut key.
class ElementPalm2 : public game::common::SElement {
public:
    static constexpr int HIT_NUTS = 0;
    static constexpr int NUTS_COUNT = 3;
    // A falling coconut bursts below this height under its hanging place.
    static constexpr float BURST_Y = 360.0f;
    // Shell halves are gone once this far below the palm's shell line.
    static constexpr float SHELLS_GONE_Y = 700.0f;
    static constexpr float SHELLS_Y = 154.0f;

    ElementPalm2(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getNutsDropped() const { return nutsDropped; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    bool isNutFalling(int nut) const { return nuts[nut].active; }
    bool isNutSplit(int nut) const { return nutsSplitted[nut]; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }

private:
    void burst(int nut);

    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemKey;
    // Only its shake offset is used, to jiggle the hanging coconuts.
    game::common::ItemInteractive itemBundle;
    // Relative to each coconut's hanging place.
    std::array<core::misc::PhysicsObject, NUTS_COUNT> nuts{};
    // Two halves a coconut, relative to the palm's shell line.
    std::array<core::misc::PhysicsObject, 2 * NUTS_COUNT> shells{};
    bool keySearched;
    bool keyTaken;
    int nutsDropped;
    std::array<bool, NUTS_COUNT> nutsSplitted{};
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
