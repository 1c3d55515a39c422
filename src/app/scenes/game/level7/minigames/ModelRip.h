#pragma once

#include <array>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// The four graves' places and the hand that rises from one of them at a time.
class ModelRip {
public:
    static constexpr int RIPS_COUNT = 4;

    explicit ModelRip(Game* game);

    // The graves register their level places as they are built; other numbers are ignored.
    void setRipPosition(int x, int y, int ripId);
    // A grave at random for the next rise (it may be the same one).
    void calcNextRip();
    // The hand comes loose: into the inventory, stored at once.
    void takeHand();
    void setGameComplete();

    Game* game;
    bool handTaken;
    int currentRipId = 0;
    std::array<core::misc::Vector2, RIPS_COUNT> ripPositions{};
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
