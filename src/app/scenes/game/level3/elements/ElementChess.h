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
class ModelChess;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The board in the scene, showing the pieces where they stand; a tap opens it up close. Solved, it
// drops the key of lock 9.
class ElementChess : public SElementPrize {
public:
    static constexpr int HIT_GAME = 0;
    static constexpr int HIT_HELP = 1;

    ElementChess(Level3* level, int kind, int x, int y);
    ~ElementChess() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_GAME": the board; "HIT_HELP": a spot on it; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;


private:
    minigames::ModelChess* model;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
