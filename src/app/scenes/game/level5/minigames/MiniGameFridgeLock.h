#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// The fridge's keypad; its code is written inside the sport box.
class MiniGameFridgeLock : public common::MiniGameElock {
public:
    explicit MiniGameFridgeLock(Level5* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
