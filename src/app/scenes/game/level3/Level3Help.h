#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3;

// The Egyptian level's hints in the order the level is played: each key in turn up to the code lock.
// The torches are a loop: with the torch carried, the help points at the two holders to light and then
// back at the first.
class Level3Help : public common::SLevelHelp {
public:
    static constexpr int STEPS_COUNT = 33;

    explicit Level3Help(Level3* level);

    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level3* level;
};

} // namespace com::velk::quillmoor::scenes::game::level3
