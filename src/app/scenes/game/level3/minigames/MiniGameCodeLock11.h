#pragma once

#include "app/scenes/game/common/MiniGameCodeLock.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// Lock 11 of the stone door: the three-disc code lock set to the digits under the vases.
class MiniGameCodeLock11 : public common::MiniGameCodeLock {
public:
    explicit MiniGameCodeLock11(Level3* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
