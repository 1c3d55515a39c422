#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5;

// The shop's hints, from the first fruit thrown into the cart to paying at the cashier. The last step
// never counts as done: once everything else is, it keeps pointing at the cart and the cashier.
class Level5Help : public common::SLevelHelp {
public:
    explicit Level5Help(Level5* level);

    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level5* level;
};

} // namespace com::velk::quillmoor::scenes::game::level5
