#pragma once

#include "app/scenes/game/level2/elements/ElementPuzzleAnimal.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The monkey on the balance ball: opens the arrow game; once it is won it drops the key of lock 1 and
// chatters when tapped.
class ElementBalance : public ElementPuzzleAnimal {
public:
    static constexpr int HIT_MONKEY = HIT_ANIMAL;

    ElementBalance(Level2* level, int kind, int x, int y);

protected:
    void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) override;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
