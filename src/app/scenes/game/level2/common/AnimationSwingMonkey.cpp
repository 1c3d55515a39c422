/*
 * Lets the base class run the monkey until jump cuts it off from further animations.
 */
#include "app/scenes/game/level2/common/AnimationSwingMonkey.h"

namespace com::velk::quillmoor::scenes::game::level2::common {

AnimationSwingMonkey::AnimationSwingMonkey(Game* owner) : CharacterAnimation(owner) {}

void AnimationSwingMonkey::onComplete(const std::string& type, const EventObject& eventObject) {
    // Keeping the event from the base stops it from starting something over the last pose.
    if (isJumping) {
        return;
    }
    CharacterAnimation::onComplete(type, eventObject);
}

void AnimationSwingMonkey::jump() {
    isJumping = true;
    animation().play(JUMP, 1);
}

} // namespace com::velk::quillmoor::scenes::game::level2::common
