#pragma once

#include "app/scenes/game/common/MiniGameCodeLock.h"

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The trap's fourth lock: the three-disc code lock set to the code on the third grave.
class MiniGameCodeLock4 : public game::common::MiniGameCodeLock {
public:
    explicit MiniGameCodeLock4(Level7* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
