#pragma once

#include <array>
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
class ModelAbacus;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The abacus in the scene, showing its beads as they were left; a tap opens it up close. Solved, it
// lights up and drops the key of lock 5.
class ElementAbacus : public SElementPrize {
public:
    static constexpr int HIT_GAME = 0;
    static constexpr std::array<int, 4> PAWN_Y = {245, 275, 309, 336};

    ElementAbacus(Level3* level, int kind, int x, int y);
    ~ElementAbacus() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_GAME": the abacus; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;


private:
    minigames::ModelAbacus* model;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
