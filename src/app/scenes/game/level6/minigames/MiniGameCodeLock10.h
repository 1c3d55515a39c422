#pragma once

#include "app/scenes/game/common/MiniGameCodeLock.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// Lock 10 of the treasure chest: the three-disc code lock set to the digits under the ship's caps.
class MiniGameCodeLock10 : public game::common::MiniGameCodeLock {
public:
    explicit MiniGameCodeLock10(Level6* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
