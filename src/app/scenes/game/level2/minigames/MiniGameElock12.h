#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The keypad of the cage's lock 12; its code is revealed on the first tree.
class MiniGameElock12 : public gc::MiniGameElock {
public:
    explicit MiniGameElock12(Level2* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
