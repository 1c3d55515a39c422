#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level1 {

class Level1;

// The room's hints in the order the room is played, from the cheese on the table to the keypad of
// the last lock. Locks 1 to 7 and 11 have no step: their keys come from the steps before them.
class Level1Help : public common::SLevelHelp {
public:
    explicit Level1Help(Level1* level);

    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level1* level;
};

} // namespace com::velk::quillmoor::scenes::game::level1
