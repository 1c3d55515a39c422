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
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelPlanets;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The orrery: three planets dragged round their orbits about the sun. Set, they snap into place, the
// sun spins once and vanishes, and the key of lock 8 drops.
class ElementPlanets : public SElementPrize {
public:
    static constexpr int HIT_PLANET1 = 0;
    static constexpr int HIT_PLANET2 = 1;
    static constexpr int HIT_PLANET3 = 2;
    static constexpr int ORBIT_CENTRE_Y = 300;
    static constexpr float ORBITS[3] = {135.0f, 97.0f, 57.0f};

    ElementPlanets(Level3* level, int kind, int x, int y);
    ~ElementPlanets() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_PLANETS": below the orrery; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getSelectedPlanetId() const { return selectedPlanetId; }
    int getSunRotation() const { return sunRotation; }
    // Where planet i stands, element-local.
    core::misc::Vector2 planetAt(int planet) const;

private:
    minigames::ModelPlanets* model;
    int sunRotation = 0;
    int selectedPlanetId = -1;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
