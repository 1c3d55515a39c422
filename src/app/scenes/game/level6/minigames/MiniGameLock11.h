#pragma once

#include "app/scenes/game/common/MiniGameElock.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// Lock 11 of the treasure chest: a keypad with blank keys on which the player repeats the cycle the
// ship's window lights. The cycle has no visible start, so the six keys may begin at any of its
// digits; only the last six keys typed count. Otherwise it is the shared keypad.
class MiniGameLock11 : public game::common::MiniGameElock {
public:
    static constexpr int KEY_UP_FRAME = 1;
    static constexpr int KEY_DOWN_FRAME = 2;

    explicit MiniGameLock11(Level6* level);

    static Setup setupGame();

protected:
    // The typed keys are the window's cycle, started at any of its digits.
    bool codeMatches() const override;
    // A blank key, up or down.
    void drawKey(core::graphics::GameCanvas& canvas, int key, float x, float y, float scale) override;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
