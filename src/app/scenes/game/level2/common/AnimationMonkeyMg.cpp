/*
 * Plays the monkey's moves once each and uses animationName to decide what follows.
 */
#include "app/scenes/game/level2/common/AnimationMonkeyMg.h"

namespace com::velk::quillmoor::scenes::game::level2::common {

AnimationMonkeyMg::AnimationMonkeyMg(Game* owner) : CharacterAnimation(owner) {
    actionsCount = 0;
}

void AnimationMonkeyMg::initialize() {
    CharacterAnimation::initialize();
    animationName = idleAnimation;
}

void AnimationMonkeyMg::onComplete(const std::string&, const EventObject&) {
    // Starting nothing here keeps the fallen pose; only another setAnimation call brings the
    // monkey back.
    if (animationName == FAIL) {
        return;
    }
    animation().play(idleAnimation, 1);
    animationName = idleAnimation;
}

// The name is recorded because onComplete ignores its own arguments.
void AnimationMonkeyMg::setAnimation(const std::string& name) {
    animation().play(name, 1);
    animationName = name;
}

} // namespace com::velk::quillmoor::scenes::game::level2::common
