#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

// The monkey in the boat: only idles (no actions), blinks, talks and hops its hat like a cat.
class AnimationMonkey : public game::common::CharacterAnimation {
public:
    explicit AnimationMonkey(Game* game);
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
