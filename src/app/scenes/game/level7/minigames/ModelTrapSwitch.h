#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The trap's wheel switch: two bars filled by fast turns of the wheel, clockwise the upper and
// counter-clockwise the lower, and the wheel's angle. Both bars full complete it for good; until
// then they drain in the level view when the wheel is left alone.
class ModelTrapSwitch {
public:
    static constexpr int MAX_PROGRESS = 50;
    static constexpr int BARS_COUNT = 2;
    // Level frames after the last change before the bars start to drain.
    static constexpr int DRAIN_DELAY = 30;
    // The same after entering the level with part-filled bars.
    static constexpr int ENTRY_DRAIN_DELAY = 5;

    explicit ModelTrapSwitch(Game* game);

    void checkGameComplete();
    // Adds to one bar (at most to full) and restarts the drain delay; stores only when a bar or the
    // angle has moved since the last store, so a finger held still writes nothing.
    void changeProgress(int id, int val);
    void saveGameState();
    // One level frame of the drain.
    void update();
    void setGameComplete();

    Game* game;
    std::array<int, BARS_COUNT> progress{};
    int rotation = 0;
    int decTime = 0;
    bool gameCompleted = false;

private:
    std::array<int, BARS_COUNT> storedProgress{};
    int storedRotation = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
