#pragma once

#include "app/scenes/game/common/BeakedCharacter.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The pterodactyl: only flies (no actions), with its beak open while it calls.
class AnimationPtero : public game::common::BeakedCharacter {
public:
    using BeakedCharacter::BeakedCharacter;
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
