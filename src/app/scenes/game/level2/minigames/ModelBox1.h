#pragma once

#include <array>

#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

// The wheel of parts on the first chest: the wheel's turn and which parts sit in it; won with all eight.
class ModelBox1 : public ModelCompleted {
public:
    static constexpr int PARTS_COUNT = 8;
    static constexpr int ROTATION_STEP = 45;

    explicit ModelBox1(Game* game);

    void saveRotation();
    void saveState();
    void checkGameComplete();
    // Every part into the wheel, stored.
    void setGameComplete() override;

    // Degrees, a multiple of 45 from 0 to 360.
    int wheelRotation = 0;
    // By part id: sits in the wheel.
    std::array<bool, PARTS_COUNT> state{};
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
