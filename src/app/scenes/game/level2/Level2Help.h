#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

class Level2;

// The circus's hints: the 42 steps that lead to every key and to the keypad lock, in the order a
// player should take them, and the skip of the seven puzzles.
class Level2Help : public gc::SLevelHelp {
public:
    explicit Level2Help(Level2* level);

    // The puzzles' own names: each is true once its puzzle is won (the ticket machine's once it was
    // skipped or its key taken in the close-up).
    bool checkCustomCondition(const std::string& customCondition) override;
    void processUnlockPuzzle(int settingsId) override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level2* level;
};

} // namespace com::velk::quillmoor::scenes::game::level2
