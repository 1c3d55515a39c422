#pragma once

#include "app/scenes/game/common/BeakedCharacter.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

// The seabird: only idles (no actions); its beak is open while it calls.
class AnimationBird : public game::common::BeakedCharacter {
public:
    using BeakedCharacter::BeakedCharacter;
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
