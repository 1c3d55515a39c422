#pragma once

#include "app/scenes/game/level2/elements/ElementPuzzleProp.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The first chest, with the wheel of parts on its lid: opens the wheel puzzle and shows the parts
// already in; once all are in the lid jumps and lets out the key of its lock.
class ElementBox1 : public ElementPuzzleProp {
public:
    static constexpr int HIT_BOX = HIT_PUZZLE;

    ElementBox1(Level2* level, int kind, int x, int y);

protected:
    void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) override;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
