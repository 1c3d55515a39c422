#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

class Level2;

// The circus's hints. The steps come with the circus's puzzles; so far it solves the keypad lock when
// its skips are used up.
class Level2Help : public gc::SLevelHelp {
public:
    explicit Level2Help(Level2* level);

    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level2* level;
};

} // namespace com::velk::quillmoor::scenes::game::level2
