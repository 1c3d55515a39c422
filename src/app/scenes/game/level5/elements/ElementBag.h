#pragma once

#include "app/scenes/game/level5/elements/SElementPickUp.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

// An empty paper bag on the floor: a tap takes it, for the nuts.
class ElementBag : public SElementPickUp {
public:
    static constexpr int HIT_BAG = HIT_ITEM;

    ElementBag(Level5* level, int kind, int x, int y);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
