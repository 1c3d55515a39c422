#pragma once

#include "app/scenes/game/level5/elements/SElementPickUp.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

// Boxing gloves on a hook: a tap takes them; the hook stays.
class ElementGloves : public SElementPickUp {
public:
    static constexpr int HIT_GLOVES = HIT_ITEM;

    ElementGloves(Level5* level, int kind, int x, int y);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
