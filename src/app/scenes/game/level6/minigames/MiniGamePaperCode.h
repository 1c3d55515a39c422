#pragma once

#include "app/scenes/game/common/MiniGameCodeNote.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The paper from the bottle, unrolled: the code of the chest's keypad lock.
class MiniGamePaperCode : public game::common::MiniGameCodeNote {
public:
    explicit MiniGamePaperCode(Level6* level);
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
