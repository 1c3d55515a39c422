#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level4 {

class Level4;

// The valley's hints in the order it is played, from the torch beside the cave to the keypad of the
// last lock. Locks 1 to 9 have no step: their keys come from the steps before them.
class Level4Help : public game::common::SLevelHelp {
public:
    explicit Level4Help(Level4* level);

    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level4* level;
};

} // namespace com::velk::quillmoor::scenes::game::level4
