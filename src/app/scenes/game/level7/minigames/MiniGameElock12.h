#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The keypad of the trap's twelfth lock; its code is under the peeling wall paper.
class MiniGameElock12 : public game::common::MiniGameElock {
public:
    explicit MiniGameElock12(Level7* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
