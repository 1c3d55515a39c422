#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The orrery's three planets (0 outer, 1 middle, 2 inner), coupled: moving the middle one moves the
// inner one twice as far, moving the inner one moves the outer one back. Angles in degrees within
// -180..180, from the right and clockwise on the screen.
class ModelPlanets {
public:
    static constexpr int PLANETS_COUNT = 3;
    static constexpr std::array<int, PLANETS_COUNT> INITIAL_ROTATION = {-45, 160, 45};
    static constexpr std::array<int, PLANETS_COUNT> TARGET_ROTATION = {-143, 90, -40};
    // A planet this close to its target (degrees) counts as set.
    static constexpr float SNAP_RANGE = 10.0f;

    explicit ModelPlanets(Game* game);

    // Brings every angle into -180..180 and works out the radians.
    void fixAngles();
    void checkGameCompleted();
    // A drag (active) moves the coupled planets too; the snapping moves one alone.
    void changeRotation(int planetId, float step, bool active);
    void saveRotation();
    void setGameComplete();

    bool gameCompleted = false;
    std::array<float, PLANETS_COUNT> rotations{};
    std::array<float, PLANETS_COUNT> angles{};

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
