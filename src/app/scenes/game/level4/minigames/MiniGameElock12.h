#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
}

namespace com::velk::quillmoor::scenes::game::level4::minigames {

// The keypad of the cave door's lock 12; its code is carved on the stone behind the two bushes.
class MiniGameElock12 : public game::common::MiniGameElock {
public:
    explicit MiniGameElock12(Level4* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
