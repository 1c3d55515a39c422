#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3;

// The Egyptian level's hints in the order the level is played.
class Level3Help : public common::SLevelHelp {
public:
    explicit Level3Help(Level3* level);

    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level3* level;
};

} // namespace com::velk::quillmoor::scenes::game::level3
