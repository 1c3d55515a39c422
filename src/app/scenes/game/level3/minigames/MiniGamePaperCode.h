#pragma once

#include "app/scenes/game/common/MiniGameCodeNote.h"

namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The paper from the rope, opened to show the abacus code. Its touch area starts 10 units right of
// its drawn edge.
class MiniGamePaperCode : public common::MiniGameCodeNote {
public:
    explicit MiniGamePaperCode(Level3* level);
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
