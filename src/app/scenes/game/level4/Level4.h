#pragma once

#include "app/scenes/game/common/SBasicLevel.h"

namespace com::velk::quillmoor::scenes::game::level4 {

// Level 4 as far as the game scene drives it: where a first visit starts, the panorama's
// length and the music. Its elements, puzzles, help steps and pictures are still to come.
class Level4 : public common::SBasicLevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 6640;

    explicit Level4(Game* game);
};

} // namespace com::velk::quillmoor::scenes::game::level4
