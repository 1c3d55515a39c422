#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

// The keypad of the fridge's lock 12; its code is revealed on the mirror.
class MiniGameElock12 : public common::MiniGameElock {
public:
    explicit MiniGameElock12(Level1* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
