#pragma once

#include "app/scenes/game/common/SBasicLevel.h"

namespace com::velk::quillmoor::scenes::game::level5 {

// Level 5 as far as the game scene drives it: where a first visit starts, the panorama's
// length and the music. Its elements, puzzles, help steps and pictures are still to come.
class Level5 : public common::SBasicLevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5390;

    explicit Level5(Game* game);
};

} // namespace com::velk::quillmoor::scenes::game::level5
