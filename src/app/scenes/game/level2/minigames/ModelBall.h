#pragma once

#include <array>

#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The juggling game: which of the nine stars the ball has touched; won with the last one.
class ModelBall : public ModelCompleted {
public:
    static constexpr int STARS_TOTAL = 9;

    explicit ModelBall(Game* game);

    // Star index collected; a star already collected counts once.
    void hitStar(int index);

    std::array<bool, STARS_TOTAL> starCatched{};
    // Stars not yet collected.
    int starsTotal = STARS_TOTAL;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
