#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// Zuvu on the beach in her sun hat, two shells in the sand before her: speaks when tapped, hops her
// hat when it is tapped, takes no part in the puzzles.
class ElementZuvu : public game::common::ElementPet {
public:
    ElementZuvu(Level6* level, int kind, int x, int y);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

private:
    Level6Resources* resources;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
