#pragma once

#include <string>

#include "app/scenes/game/common/MiniGameCodeNote.h"

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// A gravestone's code, shown large. The stone's touch area starts two units right of its drawn edge.
class MiniGameRipCode : public game::common::MiniGameCodeNote {
public:
    MiniGameRipCode(Level7* level, std::string code);
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
