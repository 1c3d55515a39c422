#pragma once

#include "app/scenes/game/common/SElement.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// One patch of the sand strip under the beach: only drawn, at a fixed canvas y whatever its own y,
// never tapped. All patches share that top and their height, so the strip runs on without a step.
// A patch may be wider than the wrap margin, so it draws whichever of its copies reach the screen.
class ElementSand : public game::common::SElement {
public:
    static constexpr float SAND_Y = 478.0f;

    ElementSand(Level6* level, int kind, int x, int y, const core::graphics::SimpleSprite* sprite);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    // The first and the last patch side by side from canvas x left, on the strip's own line, as the
    // beacon and the skeleton lay them under themselves: they join the strip without a seam.
    static void drawPair(core::graphics::GameCanvas& canvas, const Level6Resources& resources, float left);

private:
    Game* game;
    const core::graphics::SimpleSprite* sprite;
};

// The first patch, at x 0.
class ElementSand1 : public ElementSand {
public:
    ElementSand1(Level6* level, int kind, int x, int y);
};

// One of the six middle patches.
class ElementSand2 : public ElementSand {
public:
    ElementSand2(Level6* level, int kind, int x, int y);
};

// The last patch, which meets the first across the wrap.
class ElementSand3 : public ElementSand {
public:
    ElementSand3(Level6* level, int kind, int x, int y);
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
