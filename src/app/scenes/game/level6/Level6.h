#pragma once

#include "app/scenes/game/common/SBasicLevel.h"

namespace com::velk::quillmoor::scenes::game::level6 {

// Level 6 as far as the game scene drives it: where a first visit starts, the panorama's
// length and the music. Its elements, puzzles, help steps and pictures are still to come.
class Level6 : public common::SBasicLevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 7968;

    explicit Level6(Game* game);
};

} // namespace com::velk::quillmoor::scenes::game::level6
