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
class ModelMaze;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The round maze on the wall, turned by dragging around it; its ball rolls to the centre and the key
// of lock 4 drops out. Two gears and two chains beside it turn with it.
class ElementMaze : public SElementPrize {
public:
    static constexpr int HIT_HELP = 0;
    static constexpr int HIT_MAZE = 1;
    // The maze turns about this canvas point, relative to the element's draw x.
    static constexpr int TURN_X = -4;
    static constexpr int TURN_Y = 290;

    ElementMaze(Level3* level, int kind, int x, int y);
    ~ElementMaze() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_MAZE", "HIT_HELP": those circles; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isDragged() const { return dragged; }

private:
    void drawChains(core::graphics::GameCanvas& canvas, float bx, float top, float shiftX, int direction);

    minigames::ModelMaze* model;
    bool dragged = false;
    float startRotation = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
