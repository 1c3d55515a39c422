#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level6 {

class Level6;

// The beach's hints in the order it is played, from the beacon's shovel to the ship's anchor. The
// chest's key locks have no step: taking a key is its step, and the keys are carried to the chest
// without hints.
class Level6Help : public game::common::SLevelHelp {
public:
    static constexpr int STEPS_COUNT = 33;

    explicit Level6Help(Level6* level);

    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level6* level;
};

} // namespace com::velk::quillmoor::scenes::game::level6
