#pragma once

#include <string>

#include "app/scenes/game/common/SLevelHelp.h"

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5;

// The shop's hints. It keeps the active step in its slot and aims its arrows through the level; the
// steps themselves are added once every element they point at is in the shop.
class Level5Help : public common::SLevelHelp {
public:
    explicit Level5Help(Level5* level);

    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    Level5* level;
};

} // namespace com::velk::quillmoor::scenes::game::level5
