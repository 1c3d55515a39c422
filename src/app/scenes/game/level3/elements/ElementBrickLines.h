#pragma once

#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// One of the decorative lines of bricks along the walls.
class ElementBrickLines : public common::SElement {
public:
    ElementBrickLines(Level3* level, int kind, int x, int y);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

private:
    Game* game;
    Level3Resources* resources;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
