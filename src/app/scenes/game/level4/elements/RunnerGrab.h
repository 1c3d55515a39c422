#pragma once

#include "app/scenes/game/common/HitAreasList.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The press that takes hold of a draggable thing in its element's update: a finger down, the panorama
// free to follow it, and the touch in the circle at the element's drawn position; nearTouch asks the
// finger to be still near where it went down as well.
class RunnerGrab {
public:
    static bool pressOn(const Game& game, const game::common::HitAreasList& areas, int hitId, int drawX, int drawY,
                        bool nearTouch);
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
