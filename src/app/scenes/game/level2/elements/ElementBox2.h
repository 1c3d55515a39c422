#pragma once

#include "app/scenes/game/level2/elements/ElementPuzzleProp.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The second chest, whose lid shows the rotating balls in miniature: opens the puzzle; once it is
// solved the lid jumps and lets out the key of its lock.
class ElementBox2 : public ElementPuzzleProp {
public:
    static constexpr int HIT_BOX = HIT_PUZZLE;

    ElementBox2(Level2* level, int kind, int x, int y);

protected:
    void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) override;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
