/*
 * Sets up the monkey with no actions and leaves all other behaviour to CharacterAnimation.
 */
#include "app/scenes/game/level6/common/AnimationMonkey.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

AnimationMonkey::AnimationMonkey(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
