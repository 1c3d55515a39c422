#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"

namespace com::velk::quillmoor::scenes::game::level7 {

class Level7;

// The graveyard's help has no steps: its button stays hidden everywhere and no puzzle is skipped. It
// keeps the active-step slot and the inventory pictures so that steps can be added.
class Level7Help : public game::common::SLevelHelp {
public:
    explicit Level7Help(Level7* level);

    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level7* level;
};

} // namespace com::velk::quillmoor::scenes::game::level7
