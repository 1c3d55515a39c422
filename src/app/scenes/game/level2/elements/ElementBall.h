#pragma once

#include "app/scenes/game/level2/elements/ElementPuzzleProp.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The big circus ball: opens the juggling game; once it is won the ball shakes out the key of its lock
// and a tap only makes it hop.
class ElementBall : public ElementPuzzleProp {
public:
    static constexpr int HIT_BALL = HIT_PUZZLE;

    ElementBall(Level2* level, int kind, int x, int y);

protected:
    void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) override;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
