#pragma once

#include "app/scenes/game/common/SBasicLevel.h"

namespace com::velk::quillmoor::scenes::game::level7 {

// Level 7 as far as the game scene drives it: where a first visit starts, the panorama's
// length and the music. Its elements, puzzles, help steps and pictures are still to come.
class Level7 : public common::SBasicLevel {
public:
    static constexpr int START_OFFSET = 800;
    static constexpr int TOTAL_LENGTH = 6960;

    explicit Level7(Game* game);
};

} // namespace com::velk::quillmoor::scenes::game::level7
