#pragma once

#include "app/scenes/game/level2/elements/ElementPuzzleAnimal.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The elephant: opens the ball-popping game; once it is won it drops the key of lock 10 and trumpets
// when tapped.
class ElementElephant : public ElementPuzzleAnimal {
public:
    static constexpr int HIT_ELEPHANT = HIT_ANIMAL;

    ElementElephant(Level2* level, int kind, int x, int y);

protected:
    void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) override;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
