#include "app/scenes/game/level6/common/AnimationOctopus.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

AnimationOctopus::AnimationOctopus(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
}

void AnimationOctopus::initialize() {
    CharacterAnimation::initialize();
    animation().timeScale = TIME_SCALE;
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
