#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// Lock 12 of the treasure chest: the keypad set to the code on the paper from the bottle.
class MiniGameElock12 : public game::common::MiniGameElock {
public:
    // The keys' picture holds three looks: digits drawn on it (this lock's), and a blank key up and
    // down (the window keypad's).
    static constexpr int BUTTON_FRAMES = 3;
    static constexpr int DIGIT_KEYS_FRAME = 0;

    explicit MiniGameElock12(Level6* level);

    static Setup setupGame();
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
