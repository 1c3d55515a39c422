/*
 * Turns three coupled planets and tests them against target angles. The degrees in rotations are
 * the working values; fixAngles derives the radians in angles from them, and changeRotation runs
 * it after each step. A turn is neither saved nor tested by itself: that takes saveRotation and
 * checkGameCompleted.
 */
#include "app/scenes/game/level3/minigames/ModelPlanets.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelPlanets::ModelPlanets(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_PLANETS_COMPLETED) == 1;
    const auto stored = game->getArrState(C::ARR_STATE_PLANETS);
    const bool usable = stored && stored->size() == PLANETS_COUNT;
    // A missing or empty list starts from INITIAL_ROTATION without a log line; only a filled list
    // of the wrong size is reported.
    if (stored && !stored->empty() && !usable) {
        platform::Log::line("Level 3: the stored planets are broken, they start over");
    }
    for (std::size_t i = 0; i < PLANETS_COUNT; ++i) {
        rotations[i] = static_cast<float>(usable ? (*stored)[i] : INITIAL_ROTATION[i]);
    }
    fixAngles();
    // Stored angles already close enough to the targets complete the game right here, which also
    // saves it.
    checkGameCompleted();
}

void ModelPlanets::fixAngles() {
    for (std::size_t i = 0; i < PLANETS_COUNT; ++i) {
        // Fully into range: a stored angle may lie any number of turns away.
        float r = std::fmod(rotations[i], 360.0f);
        // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 560
        // gives 200 and then -160, while -200 gives 160.
        if (r > 180.0f) {
            r -= 360.0f;
        } else if (r < -180.0f) {
            r += 360.0f;
        }
        rotations[i] = r;
        angles[i] = rotations[i] * std::numbers::pi_v<float> / 180.0f;
    }
}

void ModelPlanets::checkGameCompleted() {
    if (gameCompleted) {
        return;
    }
    // Plain differences suffice because no target lies within SNAP_RANGE of the seam at 180: the
    // nearest, -143, accepts angles between -153 and -133.
    for (std::size_t i = 0; i < PLANETS_COUNT; ++i) {
        if (std::fabs(rotations[i] - static_cast<float>(TARGET_ROTATION[i])) >= SNAP_RANGE) {
            return;
        }
    }
    gameCompleted = true;
    setGameComplete();
}

void ModelPlanets::changeRotation(int planetId, float step, bool active) {
    if (planetId < 0 || planetId >= PLANETS_COUNT) {
        return;
    }
    rotations[static_cast<std::size_t>(planetId)] += step;
    // The couplings do not chain: a step of 10 on planet 1 adds 20 to planet 2 but leaves planet 0
    // alone, while the same step on planet 2 takes 10 from planet 0.
    if (active) {
        if (planetId == 1) {
            rotations[2] += 2.0f * step;
        } else if (planetId == 2) {
            rotations[0] -= step;
        }
    }
    fixAngles();
}

void ModelPlanets::saveRotation() {
    auto stored = std::make_shared<std::vector<int>>();
    for (float r : rotations) {
        stored->push_back(static_cast<int>(r));
    }
    game->setArrState(C::ARR_STATE_PLANETS, stored);
    game->saveState(true);
}

void ModelPlanets::setGameComplete() {
    gameCompleted = true;
    for (std::size_t i = 0; i < PLANETS_COUNT; ++i) {
        rotations[i] = static_cast<float>(TARGET_ROTATION[i]);
    }
    game->setState(C::STATE_PLANETS_COMPLETED, 1);
    saveRotation();
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
